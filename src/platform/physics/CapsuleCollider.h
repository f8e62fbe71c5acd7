#pragma once
// CapsuleCollider: a pill of `radius` and total `height` (caps included)
// along one local axis: people, animals, poles.
#include "platform/physics/Collider.h"

namespace hush {

class CapsuleCollider final : public Collider {
 public:
  ColliderGeometry LocalGeometry() const override;

  // --- scene-set fields ------------------------------------------------------
  float radius = 0.5f;
  float height = 2;
  int direction = 1;  // 0 = X, 1 = Y, 2 = Z
};

}  // namespace hush
