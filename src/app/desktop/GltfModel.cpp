/*
 * Reads a binary glTF file into one mesh with a colour per vertex, or reports why it can't. Load
 * parses the file and passes each primitive to AddPrimitive, which reads its attributes and
 * indices through ReadFloats and ReadIndices and appends them to the shared arrays. One bad
 * primitive fails the whole load. With HUSH_NO_GLTF defined, Load only reports an error.
 */
#include "app/desktop/GltfModel.h"

#ifdef HUSH_NO_GLTF

namespace hush {

bool GltfModel::Load(const std::string& path, GltfModel&, std::string& error) {
  error = path + ": this build draws no glTF models";
  return false;
}

}  // namespace hush

#else

#include <tiny_gltf.h>

#include <cstring>

namespace hush {
namespace {

// The accessor's elements as `width` floats each (bytes of other types are read as their type).
bool ReadFloats(const tinygltf::Model& m, int index, int width, std::vector<float>& out) {
  // An index of -1 is how tinygltf marks an absent reference.
  if (index < 0 || index >= static_cast<int>(m.accessors.size())) return false;
  const tinygltf::Accessor& a = m.accessors[index];
  // Normalized integer data and sparse accessors without a buffer view are refused, not converted.
  if (a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || tinygltf::GetNumComponentsInType(a.type) != width ||
      a.bufferView < 0)
    return false;
  const tinygltf::BufferView& view = m.bufferViews[a.bufferView];
  const std::vector<unsigned char>& data = m.buffers[view.buffer].data;
  const int stride = a.ByteStride(view);
  const size_t start = view.byteOffset + a.byteOffset;
  // The last element needs only its own bytes, not a full stride: 3 elements of 3 floats at stride
  // 16 need 2 * 16 + 12 = 44 bytes from the start.
  if (stride <= 0 || a.count == 0 || start + (a.count - 1) * stride + width * sizeof(float) > data.size()) return false;
  out.resize(a.count * width);
  // Copying element by element packs interleaved data tightly, and memcpy doesn't mind unaligned
  // sources.
  for (size_t i = 0; i < a.count; ++i) std::memcpy(&out[i * width], &data[start + i * stride], width * sizeof(float));
  return true;
}

bool ReadIndices(const tinygltf::Model& m, int index, size_t vertexCount, std::vector<uint32_t>& out) {
  if (index < 0 || index >= static_cast<int>(m.accessors.size())) return false;
  const tinygltf::Accessor& a = m.accessors[index];
  if (a.bufferView < 0) return false;
  const tinygltf::BufferView& view = m.bufferViews[a.bufferView];
  const std::vector<unsigned char>& data = m.buffers[view.buffer].data;
  const int size = tinygltf::GetComponentSizeInBytes(a.componentType);
  const int stride = a.ByteStride(view);
  const size_t start = view.byteOffset + a.byteOffset;
  if (size <= 0 || stride <= 0 || a.count == 0 || start + (a.count - 1) * stride + size > data.size()) return false;
  out.resize(a.count);
  for (size_t i = 0; i < a.count; ++i) {
    const unsigned char* p = &data[start + i * stride];
    uint32_t v = 0;
    // Indices of 1, 2 or 4 bytes are all widened to 32 bits; the two-byte form is put together low
    // byte first, as glTF stores it.
    if (size == 1)
      v = *p;
    else if (size == 2)
      v = static_cast<uint32_t>(p[0] | p[1] << 8);
    else
      std::memcpy(&v, p, 4);
    // An index beyond this primitive's own vertices would, once the base is added, point into
    // another primitive or past the end.
    if (v >= vertexCount) return false;
    out[i] = v;
  }
  return true;
}

// White stands in for a missing material or an incomplete factor; it leaves a colour multiplied by
// it unchanged.
Color BaseColor(const tinygltf::Model& m, int material) {
  if (material < 0 || material >= static_cast<int>(m.materials.size())) return Color::white();
  const std::vector<double>& f = m.materials[material].pbrMetallicRoughness.baseColorFactor;
  if (f.size() != 4) return Color::white();
  return {static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]), static_cast<float>(f[3])};
}

// Appends one triangle primitive, mirrored into the game's left-handed space.
bool AddPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& p, GltfModel& out) {
  if (p.mode != TINYGLTF_MODE_TRIANGLES) return true;  // points and lines are not drawn
  std::vector<float> positions, normals;
  const auto position = p.attributes.find("POSITION"), normal = p.attributes.find("NORMAL");
  if (position == p.attributes.end() || normal == p.attributes.end()) return false;
  if (!ReadFloats(m, position->second, 3, positions) || !ReadFloats(m, normal->second, 3, normals) ||
      normals.size() != positions.size())
    return false;
  const size_t count = positions.size() / 3;
  std::vector<uint32_t> indices;
  if (p.indices >= 0) {
    if (!ReadIndices(m, p.indices, count, indices) || indices.size() % 3) return false;
  } else {
    // Without indices the vertices form triangles in the order they are stored.
    for (uint32_t i = 0; i < count; ++i) indices.push_back(i);
  }
  // Taken before any vertex is appended, since a primitive's indices count from its own first
  // vertex. If 24 vertices are already there, its index 0 becomes 24.
  const auto base = static_cast<uint32_t>(out.mesh.vertices.size());
  const Color color = BaseColor(m, p.material);
  for (size_t i = 0; i < count; ++i) {
    MeshVertex v;
    // Negating z switches handedness; it also reverses the winding, which is why the index order
    // is swapped below.
    v.position = {positions[i * 3], positions[i * 3 + 1], -positions[i * 3 + 2]};
    v.normal = {normals[i * 3], normals[i * 3 + 1], -normals[i * 3 + 2]};
    out.mesh.vertices.push_back(v);
    // Pushed together with the vertex so both arrays keep the same length and order.
    out.colors.push_back(color);
  }
  // Each triangle turned round, so it winds about its mirrored normal as the greybox shapes do.
  for (size_t t = 0; t < indices.size(); t += 3)
    for (size_t k : {0, 2, 1}) out.mesh.indices.push_back(base + indices[t + k]);
  return true;
}

}  // namespace

// Clears `out` first. On failure it may hold the primitives read before the bad one, so use it
// only when the result is true.
bool GltfModel::Load(const std::string& path, GltfModel& out, std::string& error) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model model;
  std::string warning;
  out = {};
  if (!loader.LoadBinaryFromFile(&model, &error, &warning, path)) {
    // The loader's own message is kept when it gave one.
    if (error.empty()) error = path + ": not a glTF binary";
    return false;
  }
  // Goes through the mesh list directly, without the scene's nodes, so node transforms are not
  // applied.
  for (const tinygltf::Mesh& mesh : model.meshes)
    for (const tinygltf::Primitive& p : mesh.primitives)
      if (!AddPrimitive(model, p, out)) {
        error = path + ": a primitive of mesh \"" + mesh.name + "\" has broken positions, normals or indices";
        return false;
      }
  // Reached by files that hold only points or lines, since those primitives are skipped without an
  // error.
  if (out.mesh.indices.empty()) {
    error = path + ": no triangles";
    return false;
  }
  return true;
}

}  // namespace hush

#endif
