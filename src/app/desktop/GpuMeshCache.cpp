/*
 * Uploads meshes to GL the first time they are asked for and hands out the stored copy afterwards.
 * Built-in shapes are keyed by shape and roundness, models by path. Both go through the ShapeMesh
 * upload, to which models add a colour buffer. The calls that upload or release need the GL
 * context to be current, and that includes the destructor.
 */
#include "app/desktop/GpuMeshCache.h"

#include <cmath>
#include <cstddef>

#include "app/desktop/GltfModel.h"
#include "app/desktop/ShapeMesh.h"
#include "platform/engine/Assets.h"
#include "platform/services/Log.h"

namespace hush {

GpuMeshCache::~GpuMeshCache() {
  for (auto& [key, mesh] : _meshes) Release(mesh);
  for (auto& [key, mesh] : _models) Release(mesh);
}

const GpuMesh* GpuMeshCache::GetModel(const std::string& path) {
  auto found = _models.find(path);
  if (found == _models.end()) {
    GltfModel model;
    std::string error;
    GpuMesh mesh;
    if (GltfModel::Load(Assets::Resolve(path).string(), model, error))
      mesh = Upload(model);
    else
      Log::Warning("model '" + path + "' is drawn as its shape: " + error);
    // A failed load is stored too, as a mesh without indices. The file is then not read again and
    // the warning appears once per path; callers get null and draw the shape instead.
    found = _models.emplace(path, mesh).first;
  }
  return found->second.indexCount > 0 ? &found->second : nullptr;
}

GpuMesh GpuMeshCache::Upload(const GltfModel& model) {
  GpuMesh gpu = Upload(model.mesh);
  // The shape upload ends with no vertex array bound, so this one is bound again to record the
  // colour attribute.
  glBindVertexArray(gpu.vao);
  glGenBuffers(1, &gpu.cbo);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.cbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(model.colors.size() * sizeof(Color)), model.colors.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Color), nullptr);
  glBindVertexArray(0);
  return gpu;
}

const GpuMesh& GpuMeshCache::Get(MeshShape shape, float capsuleRoundness) {
  // Roundness is keyed in thousandths: 0.5 and 0.5004 both give 500 and share the mesh built for
  // the first of them. Other shapes use 0, so roundness can't split them into duplicates.
  const int roundnessKey = shape == MeshShape::Capsule ? static_cast<int>(std::lround(capsuleRoundness * 1000)) : 0;
  const auto key = std::pair{static_cast<int>(shape), roundnessKey};
  if (auto found = _meshes.find(key); found != _meshes.end()) return found->second;
  return _meshes.emplace(key, Upload(ShapeMesh::Build(shape, capsuleRoundness))).first->second;
}

GpuMesh GpuMeshCache::Upload(const ShapeMesh& mesh) {
  GpuMesh gpu;
  glGenVertexArrays(1, &gpu.vao);
  // Bound before the buffers, because the vertex array records the index buffer binding and the
  // attribute layout.
  glBindVertexArray(gpu.vao);
  glGenBuffers(1, &gpu.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &gpu.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  // Shapes have no colour buffer, so their shader input is the constant current value of attribute
  // 3. The model upload enables the array afterwards.
  glDisableVertexAttribArray(3);
  // Unbinding keeps later index buffer binds from changing this vertex array.
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  return gpu;
}

// Names that are zero were not created, such as the colour buffer of a shape. The reset keeps a
// second call from deleting the same names again.
void GpuMeshCache::Release(GpuMesh& mesh) {
  if (mesh.cbo) glDeleteBuffers(1, &mesh.cbo);
  if (mesh.ibo) glDeleteBuffers(1, &mesh.ibo);
  if (mesh.vbo) glDeleteBuffers(1, &mesh.vbo);
  if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
  mesh = {};
}

}  // namespace hush
