#pragma once
// BoxCollider: a box of `size` around `center`: walls, floors, furniture, zones.
#include "platform/physics/Collider.h"

namespace hush {

class BoxCollider final : public Collider {
 public:
  ColliderGeometry LocalGeometry() const override;

  // --- scene-set fields ------------------------------------------------------
  Vector3 size{1, 1, 1};
};

}  // namespace hush
