#pragma once
// ShapeMesh: the triangles of one greybox primitive in unit size (a box of
// -0.5..0.5, a sphere of diameter 1, ...), so the renderer scales it by the
// MeshRenderer's size. Triangles wind so that (b - a) x (c - a) points out of
// the surface. A plane (local XZ) and a quad (local XY) have both sides.
#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshShape.h"

namespace hush {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

struct ShapeMesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle

  // `capsuleRoundness` is the capsule's diameter over its height (1 gives a
  // sphere); after scaling by the renderer's size its ends stay round.
  static ShapeMesh Build(MeshShape shape, float capsuleRoundness = 0.5f);

  static ShapeMesh Box();
  static ShapeMesh Sphere(int slices = 24, int stacks = 16);
  static ShapeMesh Cylinder(int slices = 24);
  static ShapeMesh Capsule(float roundness, int slices = 20, int capStacks = 6);
  static ShapeMesh Plane();
  static ShapeMesh Quad();

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }

 private:
  uint32_t Add(Vector3 position, Vector3 normal, Vector2 uv);
  // Appends the triangle wound so it faces along `outward`.
  void Triangle(uint32_t a, uint32_t b, uint32_t c, Vector3 outward);
  void FaceQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, Vector3 outward);
  // A surface of revolution around Y from a profile of (radius, y, normal in the XY plane) rings.
  struct Ring {
    float radius, y;
    Vector2 normal;  // (outward radial, up)
    float v;
  };
  void Revolve(const std::vector<Ring>& rings, int slices);
  void Disc(float y, float radius, bool up, int slices);
};

}  // namespace hush
