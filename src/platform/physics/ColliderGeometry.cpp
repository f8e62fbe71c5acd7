/*
 * Plain-math answers for a box, sphere or capsule already placed in the world. Each method
 * switches on the kind and reads only the fields that kind uses. Boxes are handled by turning the
 * point into the box's own axes; a capsule is treated as the points within one radius of the
 * segment between its cap centres.
 */
#include "platform/physics/ColliderGeometry.h"

namespace hush {
namespace {

Vector3 AxisVector(int axis) {
  Vector3 v{};
  // An axis outside 0..2 falls back to Y, so the index stays within the vector.
  v[axis < 0 || axis > 2 ? 1 : axis] = 1;
  return v;
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  const Vector3 ab = b - a;
  const float len2 = ab.SqrMagnitude();
  // The projection is clamped to the segment's ends. A capsule with no straight part has both ends
  // equal, and the zero check then returns that point instead of dividing by zero.
  const float t = len2 > 0 ? Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2) : 0.0f;
  return a + ab * t;
}

}  // namespace

bool ColliderGeometry::SameShape(const ColliderGeometry& o) const {
  // Sizes are compared exactly, and only those the kind uses: two spheres with different
  // halfExtents still count as the same shape.
  if (kind != o.kind) return false;
  switch (kind) {
    case Kind::Box:
      return halfExtents == o.halfExtents;
    case Kind::Sphere:
      return radius == o.radius;
    case Kind::Capsule:
      return radius == o.radius && halfSegment == o.halfSegment && axis == o.axis;
  }
  return false;
}

Vector3 ColliderGeometry::CapStart() const { return position - rotation * (AxisVector(axis) * halfSegment); }
Vector3 ColliderGeometry::CapEnd() const { return position + rotation * (AxisVector(axis) * halfSegment); }

Bounds ColliderGeometry::WorldBounds() const {
  switch (kind) {
    case Kind::Box: {
      // Each world axis gets the absolute projections of the three rotated half axes.
      const Vector3 ax = rotation * Vector3{halfExtents.x, 0, 0};
      const Vector3 ay = rotation * Vector3{0, halfExtents.y, 0};
      const Vector3 az = rotation * Vector3{0, 0, halfExtents.z};
      // A cube with half extents of 1 turned 45 degrees about Z gets about 0.707 + 0.707 = 1.414
      // on X and Y, and stays 1 on Z.
      const Vector3 e{Mathf::Abs(ax.x) + Mathf::Abs(ay.x) + Mathf::Abs(az.x),
                      Mathf::Abs(ax.y) + Mathf::Abs(ay.y) + Mathf::Abs(az.y),
                      Mathf::Abs(ax.z) + Mathf::Abs(ay.z) + Mathf::Abs(az.z)};
      return {position, e};
    }
    case Kind::Sphere:
      return {position, {radius, radius, radius}};
    case Kind::Capsule: {
      const Vector3 r{radius, radius, radius};
      return Bounds::FromMinMax(Vector3::Min(CapStart(), CapEnd()) - r, Vector3::Max(CapStart(), CapEnd()) + r);
    }
  }
  return {position, {}};
}

Vector3 ColliderGeometry::ClosestPoint(Vector3 p) const {
  switch (kind) {
    case Kind::Box: {
      // Asking Contains first returns a point within its slack unchanged, rather than nudged by
      // the round trip through the rotation.
      if (Contains(p)) return p;
      const Vector3 local = rotation.Inverse() * (p - position);
      // Clamping per axis is only right in the box's own axes, so the result is rotated back
      // afterwards.
      const Vector3 clamped = Vector3::Max(-halfExtents, Vector3::Min(halfExtents, local));
      return position + rotation * clamped;
    }
    case Kind::Sphere: {
      const Vector3 d = p - position;
      // A point at the exact centre takes the inside branch when the radius is not negative, so a
      // zero vector is not normalized there.
      return d.SqrMagnitude() <= radius * radius ? p : position + d.Normalized() * radius;
    }
    case Kind::Capsule: {
      const Vector3 core = ClosestOnSegment(CapStart(), CapEnd(), p);
      const Vector3 d = p - core;
      return d.SqrMagnitude() <= radius * radius ? p : core + d.Normalized() * radius;
    }
  }
  return p;
}

bool ColliderGeometry::Contains(Vector3 p) const {
  switch (kind) {
    case Kind::Box: {
      // A hair of slack: the inverse rotation is not exact in floats.
      constexpr float SLACK = 1e-5f;
      const Vector3 local = rotation.Inverse() * (p - position);
      return Mathf::Abs(local.x) <= halfExtents.x + SLACK && Mathf::Abs(local.y) <= halfExtents.y + SLACK &&
             Mathf::Abs(local.z) <= halfExtents.z + SLACK;
    }
    case Kind::Sphere:
      return (p - position).SqrMagnitude() <= radius * radius;
    case Kind::Capsule:
      return (p - ClosestOnSegment(CapStart(), CapEnd(), p)).SqrMagnitude() <= radius * radius;
  }
  return false;
}

}  // namespace hush
