#!/usr/bin/env python3
"""Writes assets/scenes/game.json from the building layout and every module of
tools/level/ that places objects (`objects(layout) -> list`), in name order."""

import importlib
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE / "level"))

import layout  # noqa: E402


def build():
    objects, prefabs = [], []
    modules = sorted(p.stem for p in (HERE / "level").glob("*.py") if p.stem not in ("layout", "__init__"))
    # The shell comes first so every later module finds its parents in place.
    modules.sort(key=lambda m: (m != "building", m))
    for name in modules:
        module = importlib.import_module(name)
        if hasattr(module, "objects"):
            objects += module.objects(layout)
        if hasattr(module, "prefabs"):
            prefabs += [p for p in module.prefabs(layout) if p not in prefabs]
    scene = {"scene": "game"}
    if prefabs:
        scene["prefabs"] = prefabs
    scene["objects"] = merge_floors(objects)
    count_noise_sources(scene["objects"])
    return scene


def components_of(objects):
    for o in objects:
        yield from o.get("components", [])
        yield from components_of(o.get("children", []))


# The residents that count themselves calmed at the hub: the cat once fed, each
# dog once fed or knocked out.
NEIGHBOR_TYPES = ("Cat", "Dogs")


def count_noise_sources(objects):
    """Each NoiseSource marker is one countable source and each cat or dog one
    neighbour, so the hub's totals are what the modules placed, never numbers
    typed by hand; a label may show them as "{allNoiseSourcesCount}" or
    "{allNeighborsCount}"."""
    types = [c["type"] for c in components_of(objects)]
    markers = types.count("NoiseSource")
    neighbors = sum(types.count(t) for t in NEIGHBOR_TYPES)
    for c in components_of(objects):
        if c["type"] == "GameController":
            fields = c.setdefault("fields", {})
            fields["allNoiseSourcesCount"] = markers
            fields["allNeighborsCount"] = neighbors
    totals = {"{allNoiseSourcesCount}": str(markers), "{allNeighborsCount}": str(neighbors)}
    for c in components_of(objects):
        if c["type"] == "Text":
            for token, value in totals.items():
                c["fields"]["text"] = c["fields"]["text"].replace(token, value)


def merge_floors(objects):
    """Modules may each return a root of the same name (Floor3, HUD, ...) down to
    any depth (Floor3 > Flat2); same-named plain objects are merged into the first
    one, so every path stays as the layout names it."""
    merged, by_name = [], {}
    for o in objects:
        first = by_name.get(o["name"])
        if first is not None and mergeable(first) and mergeable(o):
            first["children"] = merge_floors(first.get("children", []) + o.get("children", []))
            components = first.get("components", []) + o.get("components", [])
            if components:
                first["components"] = components
            if not first["children"]:
                del first["children"]
            continue
        by_name[o["name"]] = o
        merged.append(o)
    return merged


def mergeable(o):
    return "mesh" not in o and "collider" not in o and "prefab" not in o


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parent / "assets" / "scenes" / "game.json"
    text = json.dumps(build(), indent=1) + "\n"
    out.write_text(text)
    print(f"wrote {out} ({len(text) // 1024} KiB)")


if __name__ == "__main__":
    main()
