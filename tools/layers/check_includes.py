#!/usr/bin/env python3
"""Fails when a file under src/ includes a folder that the layer table does not allow.

Usage: check_includes.py [--src DIR] [--table FILE] [--print-table]
Reads every #include "..." that names a file under src/, maps both ends to
their folder (platform/<x>, app/<x>, a game subsystem, or (root) for src/
itself) and checks the pair against tools/layers/allowed_includes.txt.
It also fails when a game header (outside platform/ and app/) reaches the
JSON library through its includes, unless the table's "json-headers:" line
names it: game headers stay quick to compile and free of the scene format.
--print-table prints the folders each folder really includes.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ANY_INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
JSON = "nlohmann/json.hpp"
JSON_LINE = "json-headers"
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


def json_chain(src, header, memo):
    """The include chain by which a src-relative header reaches the JSON library, or None."""
    if header in memo:
        return memo[header]
    memo[header] = None  # a cycle reaches nothing new
    path = os.path.join(src, header)
    found = None
    with open(path, errors="replace") as text:
        for line in text:
            match = ANY_INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if target == JSON:
                found = [header, JSON]
                break
            if os.path.isfile(os.path.join(src, target)):
                rest = json_chain(src, target, memo)
                if rest:
                    found = [header] + rest
                    break
    memo[header] = found
    return found


def json_in_game_headers(src, allowed_headers):
    memo, wrong = {}, []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            rel = os.path.relpath(os.path.join(root, name), src).replace(os.sep, "/")
            if not name.endswith(".h") or rel.split("/")[0] in ("platform", "app") or rel in allowed_headers:
                continue
            chain = json_chain(src, rel, memo)
            if chain:
                wrong.append(f"src/{rel}: a game header reaches the JSON library: {' > '.join(chain)}")
    return wrong


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(HERE))
    parser.add_argument("--src", default=os.path.join(root, "src"))
    parser.add_argument("--table", default=os.path.join(HERE, "allowed_includes.txt"))
    parser.add_argument("--print-table", action="store_true")
    args = parser.parse_args()

    table = read_table(args.table)
    json_headers = set(table.pop(JSON_LINE, []))
    seen, wrong = {}, json_in_game_headers(args.src, json_headers)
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
        print(f"include check: {len(set(wrong))} include(s) against the layer table", file=sys.stderr)
        return 1
    print("include check: every include follows the layer table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
