// The greybox primitives: closed shapes face outwards (so back-face culling
// keeps what the player should see), fill exactly their unit size, and a
// capsule scaled to any size keeps round ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/desktop/ShapeMesh.h"

namespace hush {
namespace {

// The mean of the three corners. The closed shapes are centred on the origin, so this is also the
// direction from the shape's centre to the triangle.
Vector3 Centroid(const ShapeMesh& m, size_t triangle) {
  const auto& v = m.vertices;
  const auto& i = m.indices;
  return (v[i[triangle * 3]].position + v[i[triangle * 3 + 1]].position + v[i[triangle * 3 + 2]].position) / 3.0f;
}

// The direction follows the order of the indices, so swapping two corners turns it round. It is
// left unnormalised: its length is twice the area, and zero means the triangle has collapsed.
Vector3 FaceNormal(const ShapeMesh& m, size_t triangle) {
  const auto& v = m.vertices;
  const auto& i = m.indices;
  const Vector3 a = v[i[triangle * 3]].position, b = v[i[triangle * 3 + 1]].position,
                c = v[i[triangle * 3 + 2]].position;
  return Vector3::Cross(b - a, c - a);
}

struct ClosedShape {
  const char* name;
  MeshShape shape;
  Vector3 extents;  // half the unit size per axis
};

class ClosedShapes : public ::testing::TestWithParam<ClosedShape> {};

TEST_P(ClosedShapes, EveryTriangleFacesAwayFromTheCentre) {
  const ShapeMesh mesh = ShapeMesh::Build(GetParam().shape, 0.5f);
  // An empty mesh would pass the loop below without a single check; even a plain box has 12
  // triangles.
  ASSERT_GT(mesh.triangleCount(), 8);
  for (size_t t = 0; t < static_cast<size_t>(mesh.triangleCount()); ++t) {
    const Vector3 n = FaceNormal(mesh, t);
    // Where a round shape closes at its poles, two corners can easily fall together. Such a
    // triangle faces nowhere, so it is caught before the facing check.
    ASSERT_GT(n.SqrMagnitude(), 0) << "triangle " << t << " has no area";
    // Holds for a convex shape around the origin: the top of the box has a normal along +y and a
    // centroid at y = 0.5, which gives a positive product.
    EXPECT_GT(Vector3::Dot(n, Centroid(mesh, t)), 0) << GetParam().name << " triangle " << t << " faces inwards";
  }
}

TEST_P(ClosedShapes, FillsItsUnitSizeExactly) {
  const ShapeMesh mesh = ShapeMesh::Build(GetParam().shape, 0.5f);
  // The limits start inside out, so the first vertex replaces both.
  Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const MeshVertex& v : mesh.vertices) {
    lo = Vector3::Min(lo, v.position);
    hi = Vector3::Max(hi, v.position);
    EXPECT_NEAR(v.normal.Magnitude(), 1, 1e-4f);
  }
  const Vector3 e = GetParam().extents;
  for (int axis = 0; axis < 3; ++axis) {
    // Both ends are checked, so a shape of the right size that sits off centre fails too.
    EXPECT_NEAR(hi[axis], e[axis], 1e-4f) << GetParam().name << " axis " << axis;
    EXPECT_NEAR(lo[axis], -e[axis], 1e-4f) << GetParam().name << " axis " << axis;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ClosedShapes,
                         ::testing::Values(ClosedShape{"box", MeshShape::Box, {0.5f, 0.5f, 0.5f}},
                                           ClosedShape{"sphere", MeshShape::Sphere, {0.5f, 0.5f, 0.5f}},
                                           ClosedShape{"cylinder", MeshShape::Cylinder, {0.5f, 0.5f, 0.5f}},
                                           ClosedShape{"capsule", MeshShape::Capsule, {0.5f, 0.5f, 0.5f}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Culling goes by the order of the corners and shading by the stored normals, so the two can
// disagree. On round shapes a vertex normal leans away from the flat face, so only an angle below
// 90 degrees is asked for.
TEST(ShapeMesh, ShadedNormalsAgreeWithTheWayEachTriangleFaces) {
  for (const MeshShape shape : {MeshShape::Box, MeshShape::Sphere, MeshShape::Cylinder, MeshShape::Capsule,
                                MeshShape::Plane, MeshShape::Quad}) {
    const ShapeMesh mesh = ShapeMesh::Build(shape, 0.4f);
    for (size_t t = 0; t < static_cast<size_t>(mesh.triangleCount()); ++t)
      for (int k = 0; k < 3; ++k)
        EXPECT_GT(Vector3::Dot(FaceNormal(mesh, t), mesh.vertices[mesh.indices[t * 3 + k]].normal), 0)
            << MeshShapeName(shape) << " triangle " << t;
  }
}

TEST(ShapeMesh, FlatShapesShowBothSides) {
  const struct {
    MeshShape shape;
    Vector3 front;
  } cases[] = {{MeshShape::Plane, Vector3::up()}, {MeshShape::Quad, Vector3::back()}};
  for (const auto& c : cases) {
    const ShapeMesh mesh = ShapeMesh::Build(c.shape);
    int facingFront = 0, facingBack = 0;
    for (size_t t = 0; t < static_cast<size_t>(mesh.triangleCount()); ++t) {
      // Normalised first, so that the product is the cosine of the angle and 0.99 allows about 8
      // degrees.
      const float d = Vector3::Dot(FaceNormal(mesh, t).Normalized(), c.front);
      facingFront += d > 0.99f;
      facingBack += d < -0.99f;
    }
    // Each side is a rectangle of two triangles, so a flat shape needs both windings to survive
    // culling from either side.
    EXPECT_EQ(facingFront, 2) << MeshShapeName(c.shape);
    EXPECT_EQ(facingBack, 2) << MeshShapeName(c.shape);
  }
}

// Scaled to its renderer's size, every capsule vertex lies on the surface
// of radius d / 2 around the segment between the centres of its ends.
TEST(ShapeMesh, CapsuleEndsStayRoundAtItsSize) {
  for (const Vector3 size : {Vector3{0.7f, 1.8f, 0.7f}, Vector3{0.5f, 0.6f, 0.5f}, Vector3{1, 4, 1}}) {
    // Width over height, so the mesh can squash its ends in advance and the uneven scaling makes
    // them round again.
    const float roundness = size.x / size.y;
    const ShapeMesh mesh = ShapeMesh::Capsule(roundness);
    // For 0.7 by 1.8 the radius is 0.35 and the half segment 0.9 - 0.35 = 0.55.
    const float radius = size.x / 2, halfSegment = size.y / 2 - radius;
    for (const MeshVertex& v : mesh.vertices) {
      const Vector3 p = Vector3::Scale(v.position, size);
      // The nearest point on the segment. Along the straight side p.y is kept and the distance is
      // purely sideways; the top vertex at 0.9 is clamped to 0.55, which leaves 0.35, the radius.
      const Vector3 onAxis{0, std::clamp(p.y, -halfSegment, halfSegment), 0};
      EXPECT_NEAR(Vector3::Distance(p, onAxis), radius, 1e-3f) << "size y " << size.y << " at y " << p.y;
    }
  }
}

}  // namespace
}  // namespace hush
