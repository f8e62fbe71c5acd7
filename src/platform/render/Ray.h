#pragma once
// Ray: a half-line from an origin along a unit direction, as cameras hand it to
// picking and physics queries (ViewportPointToRay, ScreenPointToRay).
#include "platform/math/Vector3.h"

namespace hush {

struct Ray {
  Vector3 origin{};
  Vector3 direction{0, 0, 1};  // kept unit length by whoever makes the ray

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace hush
