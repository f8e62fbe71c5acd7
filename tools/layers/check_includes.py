#!/usr/bin/env python3
"""Fails when a file under src/ includes a folder that the layer table does not allow.

Usage: check_includes.py [--src DIR] [--table FILE] [--print-table]
Reads every #include "..." that names a file under src/, maps both ends to
their folder (platform/<x>, app/<x>, a game subsystem, or (root) for src/
itself) and checks the pair against tools/layers/allowed_includes.txt.
--print-table prints the folders each folder really includes.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
HERE = os.path.dirname(os.path.abspath(__file__))


def folder_of(path):
    """src-relative path -> its layer folder."""
    parts = path.split("/")
    if len(parts) == 1:
        return "(root)"
    if parts[0] in ("platform", "app") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def read_table(path):
    table = {}
    for number, line in enumerate(open(path), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        name, sep, targets = line.partition(":")
        if not sep:
            sys.exit(f"{path}:{number}: expected 'folder: folders'")
        table[name.strip()] = targets.split()
    return table


def allowed(table, source, target):
    if source == target:
        return True
    for entry in table.get(source, []):
        if entry == target or (entry.endswith("/*") and target.startswith(entry[:-1])):
            return True
    return False


def edges(src):
    """Yields (file, line number, source folder, target folder) for every include of a file under src/."""
    for root, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if match and os.path.isfile(os.path.join(src, match.group(1))):
                        yield rel, number, folder_of(rel), folder_of(match.group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(HERE))
    parser.add_argument("--src", default=os.path.join(root, "src"))
    parser.add_argument("--table", default=os.path.join(HERE, "allowed_includes.txt"))
    parser.add_argument("--print-table", action="store_true")
    args = parser.parse_args()

    table = read_table(args.table)
    seen, wrong = {}, []
    for rel, number, source, target in edges(args.src):
        if source not in table:
            wrong.append(f"src/{rel}: folder '{source}' has no line in {os.path.basename(args.table)}")
            table[source] = []
        if source != target:
            seen.setdefault(source, set()).add(target)
        if not allowed(table, source, target):
            wrong.append(f"src/{rel}:{number}: {source} may not include {target}")
    if args.print_table:
        for source in sorted(seen):
            print(f"{source} -> {', '.join(sorted(seen[source]))}")
    for line in sorted(set(wrong)):
        print(line, file=sys.stderr)
    if wrong:
        print(f"include check: {len(set(wrong))} edge(s) outside the layer table", file=sys.stderr)
        return 1
    print("include check: every include follows the layer table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
