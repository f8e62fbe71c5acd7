/*
 * Supplies a box collider's shape from its size and registers that field so scenes can set it.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/engine/Registry.h"

namespace hush {

ColliderGeometry BoxCollider::LocalGeometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Box;
  // Abs accepts mirrored sizes: {-2, 1, 4} gives half extents {1, 0.5, 2}.
  g.halfExtents = Vector3{Mathf::Abs(size.x), Mathf::Abs(size.y), Mathf::Abs(size.z)} * 0.5f;
  return g;
}

HUSH_REGISTER(BoxCollider) {
  type.Base<Collider>();
  type.Field("size", &BoxCollider::size);
}

}  // namespace hush
