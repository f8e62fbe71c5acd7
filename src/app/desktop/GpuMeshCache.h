#pragma once
// GpuMeshCache: the unit meshes of the greybox shapes in GL buffers, made on
// first use. Capsules come in a few roundness steps (see DrawQueue), each its
// own mesh so their ends stay round at any size. Models (.glb under assets/)
// are read once; one that cannot be read is remembered as missing, said once,
// and the caller draws its shape instead. Vertex attributes: 0 position,
// 1 normal, 2 uv; 3 colour, per vertex for models, a constant white otherwise.
#include <epoxy/gl.h>

#include <map>
#include <string>
#include <utility>

#include "platform/render/MeshShape.h"

namespace hush {

struct ShapeMesh;

struct GltfModel;

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0, cbo = 0;
  GLsizei indexCount = 0;
};

class GpuMeshCache {
 public:
  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  const GpuMesh& Get(MeshShape shape, float capsuleRoundness);
  // Null when the model cannot be read.
  const GpuMesh* GetModel(const std::string& path);
  static GpuMesh Upload(const ShapeMesh& mesh);
  static GpuMesh Upload(const GltfModel& model);
  static void Release(GpuMesh& mesh);

 private:
  std::map<std::pair<int, int>, GpuMesh> _meshes;
  std::map<std::string, GpuMesh> _models;  // indexCount 0: could not be read
};

}  // namespace hush
