/*
 * Builds the capsule's unscaled shape from its scene fields and registers those fields by name.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/engine/Registry.h"

namespace hush {

ColliderGeometry CapsuleCollider::LocalGeometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Capsule;
  g.radius = Mathf::Abs(radius);
  // A capsule shorter than its width is a ball.
  g.halfSegment = Mathf::Max(0.0f, Mathf::Abs(height) * 0.5f - g.radius);
  // An axis outside 0 to 2 falls back to Y, so direction = 7 gives an upright capsule.
  g.axis = direction >= 0 && direction <= 2 ? direction : 1;
  return g;
}

HUSH_REGISTER(CapsuleCollider) {
  type.Base<Collider>();
  type.Field("radius", &CapsuleCollider::radius);
  type.Field("height", &CapsuleCollider::height);
  type.Field("direction", &CapsuleCollider::direction);
}

}  // namespace hush
