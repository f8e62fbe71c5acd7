#pragma once
// ColliderGeometry: a collider's shape placed in world space (scale applied),
// the one description both the Bullet side and the plain-math answers
// (bounds, closest point) are built from.
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace hush {

struct ColliderGeometry {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  Vector3 position{};  // the shape's centre
  Quaternion rotation = Quaternion::Identity();
  Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;                    // sphere, capsule
  float halfSegment = 0;                  // capsule: half the distance between its cap centres
  int axis = 1;                           // capsule: 0 = X, 1 = Y, 2 = Z of `rotation`

  // Same shape and size (pose aside): the physics shape can be kept.
  bool SameShape(const ColliderGeometry& o) const;
  bool operator==(const ColliderGeometry&) const = default;

  Bounds WorldBounds() const;
  // The surface or inside point nearest to p (p itself when inside).
  Vector3 ClosestPoint(Vector3 p) const;
  bool Contains(Vector3 p) const;

  // Capsule: the centres of the two caps in world space.
  Vector3 CapStart() const;
  Vector3 CapEnd() const;
};

}  // namespace hush
