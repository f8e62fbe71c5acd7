"""Builds the dog: a stick skeleton grown into a body by the Skin modifier,
rounded by one level of Subdivision, in two colours (coat and nose), and
exports it as glTF binary. Run by tools/art/make_art.sh:

    blender -b --factory-startup -P tools/art/dog.py -- OUT.glb

Metres, Blender's Z up (the exporter turns it to glTF's Y up). The joints are
written nose towards -Y and built mirrored to +Y: the exporter makes that glTF's
-Z, which the game's left-handed loader turns into +Z, its forward."""

import sys

import bpy

COAT = (0.45, 0.28, 0.14, 1)
NOSE = (0.05, 0.04, 0.04, 1)

# The skeleton: joints (x, y, z) with the skin's radius, and the bones between them.
JOINTS = {
    "hip": ((0, 0.22, 0.42), 0.11), "chest": ((0, -0.18, 0.45), 0.13),
    "neck": ((0, -0.30, 0.58), 0.08), "head": ((0, -0.36, 0.66), 0.10),
    "snout": ((0, -0.50, 0.63), 0.05),
    "tail0": ((0, 0.32, 0.48), 0.03), "tail1": ((0, 0.42, 0.60), 0.02),
    "ear_l": ((0.07, -0.33, 0.77), 0.03), "ear_r": ((-0.07, -0.33, 0.77), 0.03),
}
for side, x in (("l", 0.08), ("r", -0.08)):
    for end, y in (("f", -0.16), ("b", 0.20)):
        JOINTS[f"{end}{side}_top"] = ((x, y, 0.38), 0.05)
        JOINTS[f"{end}{side}_knee"] = ((x, y + 0.02, 0.18), 0.035)
        JOINTS[f"{end}{side}_paw"] = ((x, y - 0.02, 0.02), 0.04)
BONES = [("hip", "chest"), ("chest", "neck"), ("neck", "head"), ("head", "snout"), ("hip", "tail0"),
         ("tail0", "tail1"), ("head", "ear_l"), ("head", "ear_r")]
for side in "lr":
    BONES += [("chest", f"f{side}_top"), (f"f{side}_top", f"f{side}_knee"), (f"f{side}_knee", f"f{side}_paw"),
              ("hip", f"b{side}_top"), (f"b{side}_top", f"b{side}_knee"), (f"b{side}_knee", f"b{side}_paw")]


def material(name, color):
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    m.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = color
    m.node_tree.nodes["Principled BSDF"].inputs["Roughness"].default_value = 0.9
    return m


def skinned_body():
    names = list(JOINTS)
    mesh = bpy.data.meshes.new("Dog")
    mesh.from_pydata([(x, -y, z) for x, y, z in (JOINTS[n][0] for n in names)], [(names.index(a), names.index(b)) for a, b in BONES], [])
    body = bpy.data.objects.new("Dog", mesh)
    bpy.context.collection.objects.link(body)
    skin = body.modifiers.new("Skin", "SKIN")
    skin.use_smooth_shade = False
    for i, n in enumerate(names):
        r = JOINTS[n][1]
        mesh.skin_vertices[0].data[i].radius = (r, r)
    mesh.skin_vertices[0].data[names.index("hip")].use_root = True
    body.modifiers.new("Subdivision", "SUBSURF").levels = 1
    bpy.context.view_layer.objects.active = body
    for m in list(body.modifiers):
        bpy.ops.object.modifier_apply(modifier=m.name)
    return body


def colour_the_nose(body):
    body.data.materials.append(material("Coat", COAT))
    body.data.materials.append(material("Nose", NOSE))
    snout = JOINTS["snout"][0]
    for poly in body.data.polygons:
        c = poly.center
        poly.material_index = 1 if -c.y < snout[1] + 0.03 and abs(c.z - snout[2]) < 0.06 else 0


def main():
    out = sys.argv[sys.argv.index("--") + 1]
    bpy.ops.wm.read_factory_settings(use_empty=True)
    body = skinned_body()
    colour_the_nose(body)
    bpy.ops.export_scene.gltf(filepath=out, export_format="GLB", export_apply=True, export_animations=False,
                              export_texcoords=False, export_normals=True, export_materials="EXPORT")


main()
