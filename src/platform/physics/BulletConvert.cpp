/*
 * Builds Bullet shapes from collider geometry, raising box half extents and radii to at least
 * MIN_EXTENT so that zero sizes still give a usable shape. The caller owns the result and places
 * it.
 */
#include "platform/physics/BulletConvert.h"

#include <algorithm>

namespace hush {
namespace {

// Bullet keeps a skin (margin) inside boxes; on thin boxes it must stay
// smaller than the box or the box turns inside out.
constexpr float DEFAULT_MARGIN = 0.04f;
constexpr float MIN_EXTENT = 0.001f;

std::unique_ptr<btConvexShape> MakeBox(Vector3 half) {
  half = Vector3::Max(half, {MIN_EXTENT, MIN_EXTENT, MIN_EXTENT});
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // A half extent of 0.5 keeps the 0.04 margin, while a thin one of 0.05 gets 0.025.
  box->setMargin(std::min(DEFAULT_MARGIN, 0.5f * std::min({half.x, half.y, half.z})));
  return box;
}

}  // namespace

std::unique_ptr<btConvexShape> MakeCapsule(float radius, float halfSegment) {
  radius = std::max(radius, MIN_EXTENT);
  // With no straight section a capsule is just a sphere. Otherwise Bullet wants the distance
  // between the cap centres, so radius 0.5 and halfSegment 0.5 stand 2 high in all.
  if (halfSegment <= 0) return std::make_unique<btSphereShape>(radius);
  return std::make_unique<btCapsuleShape>(radius, 2 * halfSegment);
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderGeometry& g) {
  switch (g.kind) {
    case ColliderGeometry::Kind::Box:
      return MakeBox(g.halfExtents);
    case ColliderGeometry::Kind::Sphere:
      return std::make_unique<btSphereShape>(std::max(g.radius, MIN_EXTENT));
    case ColliderGeometry::Kind::Capsule: {
      const float r = std::max(g.radius, MIN_EXTENT);
      if (g.halfSegment <= 0) return std::make_unique<btSphereShape>(r);
      if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(r, 2 * g.halfSegment);
      if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, 2 * g.halfSegment);
      return std::make_unique<btCapsuleShape>(r, 2 * g.halfSegment);
    }
  }
  // Reached only when kind holds none of the values handled above.
  return MakeBox(g.halfExtents);
}

}  // namespace hush
