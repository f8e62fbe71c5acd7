/*
 * Hands over a sphere whose radius is the field's magnitude, so -0.5 gives the same ball as 0.5.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/engine/Registry.h"

namespace hush {

ColliderGeometry SphereCollider::LocalGeometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Sphere;
  g.radius = Mathf::Abs(radius);
  return g;
}

HUSH_REGISTER(SphereCollider) {
  type.Base<Collider>();
  type.Field("radius", &SphereCollider::radius);
}

}  // namespace hush
