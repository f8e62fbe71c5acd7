/*
 * Generates vertex and index lists for the basic shapes, each fitted to a unit cell centred on the
 * origin. Build picks the shape; round ones describe a profile as a list of rings that Revolve
 * sweeps around the y axis, and flat ones are put together from quads or discs. All of them add
 * vertices first and then pass indices to Triangle, which settles the winding, so callers need not
 * order corners by hand. Vertices are shared only where normal and texture coordinates agree,
 * which keeps hard edges sharp.
 */
#include "app/desktop/ShapeMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace hush {

ShapeMesh ShapeMesh::Build(MeshShape shape, float capsuleRoundness) {
  switch (shape) {
    case MeshShape::Sphere:
      return Sphere();
    case MeshShape::Capsule:
      return Capsule(capsuleRoundness);
    case MeshShape::Cylinder:
      return Cylinder();
    case MeshShape::Plane:
      return Plane();
    case MeshShape::Quad:
      return Quad();
    case MeshShape::Box:
    default:
      return Box();
  }
}

uint32_t ShapeMesh::Add(Vector3 position, Vector3 normal, Vector2 uv) {
  vertices.push_back({position, normal, uv});
  return static_cast<uint32_t>(vertices.size() - 1);
}

void ShapeMesh::Triangle(uint32_t a, uint32_t b, uint32_t c, Vector3 outward) {
  const Vector3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
  // The cross product of the edges must point the way of `outward`. For outward +Y, the corners
  // (0,0,0), (1,0,0), (0,0,1) give (0,-1,0), so the last two are swapped.
  if (Vector3::Dot(Vector3::Cross(pb - pa, pc - pa), outward) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

// The corners must run around the edge in either direction, since the quad is split along the a to
// c diagonal.
void ShapeMesh::FaceQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, Vector3 outward) {
  Triangle(a, b, c, outward);
  Triangle(a, c, d, outward);
}

ShapeMesh ShapeMesh::Box() {
  ShapeMesh m;
  // Each face: its normal and two axes spanning it.
  const Vector3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                               {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                               {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  for (const auto& f : faces) {
    const Vector3 n = f[0], u = f[1], v = f[2];
    // The face centre lies half a unit along the normal. For +X that is (0.5, 0, 0), and its
    // corners run from (0.5, -0.5, -0.5) to (0.5, 0.5, 0.5).
    const Vector3 c = n * 0.5f;
    const uint32_t a = m.Add(c - u * 0.5f - v * 0.5f, n, {0, 0});
    const uint32_t b = m.Add(c + u * 0.5f - v * 0.5f, n, {1, 0});
    const uint32_t d = m.Add(c + u * 0.5f + v * 0.5f, n, {1, 1});
    const uint32_t e = m.Add(c - u * 0.5f + v * 0.5f, n, {0, 1});
    m.FaceQuad(a, b, d, e, n);
  }
  return m;
}

void ShapeMesh::Revolve(const std::vector<Ring>& rings, int slices) {
  const uint32_t first = static_cast<uint32_t>(vertices.size());
  for (const Ring& ring : rings)
    for (int s = 0; s <= slices; ++s) {
      const float a = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(slices);
      const float cx = std::cos(a), sz = std::sin(a);
      const Vector3 normal = Vector3{ring.normal.x * cx, ring.normal.y, ring.normal.x * sz}.Normalized();
      Add({ring.radius * cx, ring.y, ring.radius * sz}, normal, {static_cast<float>(s) / slices, ring.v});
    }
  const uint32_t row = static_cast<uint32_t>(slices + 1);
  for (size_t r = 0; r + 1 < rings.size(); ++r)
    for (uint32_t s = 0; s < static_cast<uint32_t>(slices); ++s) {
      // Here a and b are neighbours on this ring, with d and c above them on the next. With 8
      // slices a row is 9 vertices, so ring 1, slice 2 starts at first + 11.
      const uint32_t a = first + static_cast<uint32_t>(r) * row + s;
      const uint32_t b = a + 1, c = a + row + 1, d = a + row;
      // A pole ring has no width: only the triangle away from it is real.
      const Vector3 out = vertices[a].normal + vertices[b].normal + vertices[c].normal + vertices[d].normal;
      if (rings[r].radius > 0) Triangle(a, b, c, out);
      if (rings[r + 1].radius > 0) Triangle(a, c, d, out);
    }
}

// The disc has its own vertices with a straight up or down normal, so a cylinder's rim stays a
// hard edge against its side.
void ShapeMesh::Disc(float y, float radius, bool up, int slices) {
  const Vector3 n{0, up ? 1.0f : -1.0f, 0};
  const uint32_t centre = Add({0, y, 0}, n, {0.5f, 0.5f});
  const uint32_t first = static_cast<uint32_t>(vertices.size());
  for (int s = 0; s <= slices; ++s) {
    const float a = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(slices);
    Add({radius * std::cos(a), y, radius * std::sin(a)}, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (uint32_t s = 0; s < static_cast<uint32_t>(slices); ++s) Triangle(centre, first + s, first + s + 1, n);
}

ShapeMesh ShapeMesh::Sphere(int slices, int stacks) {
  ShapeMesh m;
  std::vector<Ring> rings;
  for (int i = 0; i <= stacks; ++i) {
    const float phi = Mathf::PI * static_cast<float>(i) / static_cast<float>(stacks);  // 0 at the bottom
    const float r = std::sin(phi), y = -std::cos(phi);
    // The pole radius is set to exactly zero because the sine of a rounded pi is not, and Revolve
    // tests the radius to drop the empty triangles there.
    rings.push_back({i == 0 || i == stacks ? 0.0f : 0.5f * r, 0.5f * y, {r, y}, static_cast<float>(i) / stacks});
  }
  m.Revolve(rings, slices);
  return m;
}

ShapeMesh ShapeMesh::Cylinder(int slices) {
  ShapeMesh m;
  m.Revolve({{0.5f, -0.5f, {1, 0}, 0}, {0.5f, 0.5f, {1, 0}, 1}}, slices);
  m.Disc(0.5f, 0.5f, true, slices);
  m.Disc(-0.5f, 0.5f, false, slices);
  return m;
}

// In unit space the capsule is 1 wide and 1 tall; its caps are ellipsoids
// whose height is the roundness times a half, so scaling by (d, h, d) with
// d / h = roundness gives hemispheres of radius d / 2.
ShapeMesh ShapeMesh::Capsule(float roundness, int slices, int capStacks) {
  ShapeMesh m;
  // The lower bound keeps the caps from becoming flat, which would divide by zero in the normal
  // below. A roundness of 0.5 gives caps 0.25 high, with the straight side from -0.25 to 0.25.
  const float capHeight = 0.5f * std::clamp(roundness, 0.01f, 1.0f);
  std::vector<Ring> rings;
  auto cap = [&](float centreY, float from, float to) {
    for (int i = 0; i <= capStacks; ++i) {
      const float phi = from + (to - from) * static_cast<float>(i) / static_cast<float>(capStacks);
      const float r = std::sin(phi), y = -std::cos(phi);
      const bool pole = (phi < 1e-4f) || (phi > Mathf::PI - 1e-4f);
      // The normal of an ellipsoid squashed in y leans by the inverse squash.
      const Vector2 n = Vector2{r / 0.5f, y / capHeight}.Normalized();
      // The last value is the height moved from -0.5..0.5 to 0..1, so the texture runs evenly from
      // bottom to top over caps and side.
      rings.push_back({pole ? 0.0f : 0.5f * r, centreY + capHeight * y, n, 0.5f + centreY + capHeight * y});
    }
  };
  // The lower cap ends and the upper cap starts with a full-width ring, and Revolve joins those
  // two into the straight side. At roundness 1 both lie at height 0 and the side has no height.
  cap(-0.5f + capHeight, 0, Mathf::PI / 2);
  cap(0.5f - capHeight, Mathf::PI / 2, Mathf::PI);
  m.Revolve(rings, slices);
  return m;
}

ShapeMesh ShapeMesh::Plane() {
  ShapeMesh m;
  // Each side has its own four vertices because the normals are opposite, and back-face culling
  // then leaves one visible from above and one from below.
  for (const float side : {1.0f, -1.0f}) {
    const Vector3 n{0, side, 0};
    const uint32_t a = m.Add({-0.5f, 0, -0.5f}, n, {0, 0});
    const uint32_t b = m.Add({0.5f, 0, -0.5f}, n, {1, 0});
    const uint32_t c = m.Add({0.5f, 0, 0.5f}, n, {1, 1});
    const uint32_t d = m.Add({-0.5f, 0, 0.5f}, n, {0, 1});
    m.FaceQuad(a, b, c, d, n);
  }
  return m;
}

// The front of a quad faces -Z, towards a camera looking along +Z at it.
ShapeMesh ShapeMesh::Quad() {
  ShapeMesh m;
  for (const float side : {-1.0f, 1.0f}) {
    const Vector3 n{0, 0, side};
    const float u0 = side < 0 ? 0.0f : 1.0f, u1 = 1 - u0;  // the back shows the picture mirrored, as glass would
    const uint32_t a = m.Add({-0.5f, -0.5f, 0}, n, {u0, 0});
    const uint32_t b = m.Add({0.5f, -0.5f, 0}, n, {u1, 0});
    const uint32_t c = m.Add({0.5f, 0.5f, 0}, n, {u1, 1});
    const uint32_t d = m.Add({-0.5f, 0.5f, 0}, n, {u0, 1});
    m.FaceQuad(a, b, c, d, n);
  }
  return m;
}

}  // namespace hush
