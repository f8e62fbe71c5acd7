#pragma once
// Bounds: an axis-aligned box in world space (a collider's or a renderer's
// extent), kept as centre and half-size so moving it is one addition.
#include "platform/math/Vector3.h"

namespace hush {

struct Bounds {
  Vector3 center{};
  Vector3 extents{};  // half the size on each axis

  static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  // --- queries --------------------------------------------------------------
  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr bool Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Touching faces count as intersecting.
  constexpr bool Intersects(const Bounds& o) const {
    const Vector3 a = min(), b = max(), c = o.min(), d = o.max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
  // The point of the box nearest to p (p itself when inside).
  constexpr Vector3 ClosestPoint(Vector3 p) const { return Vector3::Max(min(), Vector3::Min(max(), p)); }

  // --- growing ----------------------------------------------------------------
  constexpr void Encapsulate(Vector3 p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
  constexpr void Encapsulate(const Bounds& o) {
    *this = FromMinMax(Vector3::Min(min(), o.min()), Vector3::Max(max(), o.max()));
  }
  // Grows the size (not the extents) by amount on every axis.
  constexpr void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }

  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace hush
