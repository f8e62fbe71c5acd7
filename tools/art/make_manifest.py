#!/usr/bin/env python3
"""Writes assets/models/manifest.json: every committed model with its size and
FNV-1a 64 checksum, so a test can tell a model that changed without its script."""

import json
import pathlib

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"


def fnv1a64(data):
    h = 0xCBF29CE484222325
    for b in data:
        h = ((h ^ b) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return f"{h:016x}"


def main():
    models = []
    for path in sorted((ASSETS / "models").glob("*.glb")):
        data = path.read_bytes()
        models.append({"file": path.relative_to(ASSETS).as_posix(), "size": len(data), "fnv1a64": fnv1a64(data)})
    (ASSETS / "models" / "manifest.json").write_text(json.dumps({"models": models}, indent=1) + "\n")


if __name__ == "__main__":
    main()
