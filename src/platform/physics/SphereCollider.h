#pragma once
// SphereCollider: a ball of `radius` around `center`.
#include "platform/physics/Collider.h"

namespace hush {

class SphereCollider final : public Collider {
 public:
  ColliderGeometry LocalGeometry() const override;

  // --- scene-set fields ------------------------------------------------------
  float radius = 0.5f;
};

}  // namespace hush
