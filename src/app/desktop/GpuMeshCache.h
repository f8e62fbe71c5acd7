#pragma once
// GpuMeshCache: the unit meshes of the greybox shapes in GL buffers, made on
// first use. Capsules come in a few roundness steps (see DrawQueue), each its
// own mesh so their ends stay round at any size. Vertex attributes: 0
// position, 1 normal, 2 uv; attribute 3 (colour) stays a constant white.
#include <epoxy/gl.h>

#include <map>
#include <utility>

#include "platform/render/MeshShape.h"

namespace hush {

struct ShapeMesh;

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

class GpuMeshCache {
public:
  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  const GpuMesh& Get(MeshShape shape, float capsuleRoundness);
  static GpuMesh Upload(const ShapeMesh& mesh);
  static void Release(GpuMesh& mesh);

private:
  std::map<std::pair<int, int>, GpuMesh> _meshes;
};

}  // namespace hush
