#!/usr/bin/env python3
"""Rewrites a glTF binary from Blender so that an unchanged script gives the
same bytes every run: Blender's export differs in triangle order and in the
last bits of its normals. Keeps each mesh primitive's positions, normals,
triangles and material colour (what the game draws today), quantised and in a
canonical order, under one node per mesh.

    normalise_glb.py IN.glb OUT.glb"""

import json
import struct
import sys

POSITION_STEP = 1e-4   # metres
NORMAL_STEP = 1 / 1024
COMPONENTS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}
FORMATS = {5121: "B", 5123: "H", 5125: "I", 5126: "f"}


def read_glb(path):
    data = open(path, "rb").read()
    magic, _version, _length = struct.unpack_from("<III", data, 0)
    if magic != 0x46546C67:
        sys.exit(f"{path}: not a glTF binary")
    json_length, _ = struct.unpack_from("<II", data, 12)
    doc = json.loads(data[20:20 + json_length])
    bin_at = 20 + json_length
    bin_length, _ = struct.unpack_from("<II", data, bin_at)
    return doc, data[bin_at + 8:bin_at + 8 + bin_length]


def accessor(doc, blob, index):
    a = doc["accessors"][index]
    view = doc["bufferViews"][a["bufferView"]]
    width = COMPONENTS[a["type"]]
    fmt = FORMATS[a["componentType"]]
    size = struct.calcsize(fmt)
    stride = view.get("byteStride", size * width)
    start = view.get("byteOffset", 0) + a.get("byteOffset", 0)
    return [struct.unpack_from(f"<{width}{fmt}", blob, start + i * stride) for i in range(a["count"])]


def quantise(values, step):
    return tuple(round(v / step) for v in values)


def canonical_triangles(positions, normals, indices):
    """Triangles as quantised (position, normal) corners, each turned to start at its
    smallest corner (the winding stays), sorted."""
    corners = [quantise(p, POSITION_STEP) + quantise(n, NORMAL_STEP) for p, n in zip(positions, normals)]
    tris = []
    for t in range(0, len(indices), 3):
        tri = [corners[indices[t + k][0]] for k in range(3)]
        first = tri.index(min(tri))
        tris.append(tuple(tri[first:] + tri[:first]))
    return sorted(tris)


class Writer:
    def __init__(self):
        self.blob = bytearray()
        self.views, self.accessors = [], []

    def add(self, fmt, rows, kind, component, target, bounds=False):
        while len(self.blob) % 4:
            self.blob.append(0)
        start = len(self.blob)
        for row in rows:
            self.blob += struct.pack(f"<{len(row)}{fmt}", *row)
        self.views.append({"buffer": 0, "byteOffset": start, "byteLength": len(self.blob) - start, "target": target})
        a = {"bufferView": len(self.views) - 1, "componentType": component, "count": len(rows), "type": kind}
        if bounds:
            a["min"] = [min(r[i] for r in rows) for i in range(len(rows[0]))]
            a["max"] = [max(r[i] for r in rows) for i in range(len(rows[0]))]
        self.accessors.append(a)
        return len(self.accessors) - 1


def primitive(writer, tris, material):
    order = sorted(set(c for tri in tris for c in tri))
    at = {c: i for i, c in enumerate(order)}
    positions = [tuple(v * POSITION_STEP for v in c[:3]) for c in order]
    normals = []
    for c in order:
        n = [v * NORMAL_STEP for v in c[3:]]
        length = sum(v * v for v in n) ** 0.5 or 1
        normals.append(tuple(v / length for v in n))
    wide = len(order) > 65535
    indices = [(at[c],) for tri in tris for c in tri]
    prim = {"attributes": {"POSITION": writer.add("f", positions, "VEC3", 5126, 34962, bounds=True),
                           "NORMAL": writer.add("f", normals, "VEC3", 5126, 34962)},
            "indices": writer.add("I" if wide else "H", indices, "SCALAR", 5125 if wide else 5123, 34963)}
    if material is not None:
        prim["material"] = material
    return prim


def material_of(m):
    pbr = m.get("pbrMetallicRoughness", {})
    return {"name": m.get("name", ""), "pbrMetallicRoughness": {
        "baseColorFactor": [round(v, 4) for v in pbr.get("baseColorFactor", [1, 1, 1, 1])],
        "metallicFactor": round(pbr.get("metallicFactor", 1), 4),
        "roughnessFactor": round(pbr.get("roughnessFactor", 1), 4)}}


def normalise(doc, blob):
    writer = Writer()
    meshes = []
    for mesh in doc.get("meshes", []):
        prims = []
        for p in mesh["primitives"]:
            if p.get("mode", 4) != 4:
                sys.exit("only triangle lists are kept")
            positions = accessor(doc, blob, p["attributes"]["POSITION"])
            normals = accessor(doc, blob, p["attributes"]["NORMAL"])
            indices = accessor(doc, blob, p["indices"]) if "indices" in p else [(i,) for i in range(len(positions))]
            prims.append(primitive(writer, canonical_triangles(positions, normals, indices), p.get("material")))
        meshes.append({"name": mesh.get("name", ""), "primitives": prims})
    while len(writer.blob) % 4:
        writer.blob.append(0)
    out = {"asset": {"version": "2.0", "generator": "hush tools/art"},
           "scene": 0, "scenes": [{"nodes": list(range(len(meshes)))}],
           "nodes": [{"name": m["name"], "mesh": i} for i, m in enumerate(meshes)],
           "meshes": meshes, "materials": [material_of(m) for m in doc.get("materials", [])],
           "accessors": writer.accessors, "bufferViews": writer.views,
           "buffers": [{"byteLength": len(writer.blob)}]}
    return out, bytes(writer.blob)


def write_glb(path, doc, blob):
    text = json.dumps(doc, sort_keys=True, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    total = 12 + 8 + len(text) + 8 + len(blob)
    with open(path, "wb") as f:
        f.write(struct.pack("<III", 0x46546C67, 2, total))
        f.write(struct.pack("<II", len(text), 0x4E4F534A) + text)
        f.write(struct.pack("<II", len(blob), 0x004E4942) + blob)


def main():
    doc, blob = read_glb(sys.argv[1])
    write_glb(sys.argv[2], *normalise(doc, blob))


if __name__ == "__main__":
    main()
