#pragma once
// What a ray or shape cast reports about the first thing it met, and whether
// queries see trigger volumes.
#include "platform/math/Vector3.h"

namespace hush {

class Collider;
class Rigidbody;
class Transform;

// Triggers are zones, not surfaces: queries pass through them unless asked.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
  Vector3 point{};
  Vector3 normal{};    // of the surface that was hit, unit length
  float distance = 0;  // along the cast from its origin
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
  // The rigid body's transform when there is one, else the collider's: the
  // thing a shot or a look "hit" as a whole.
  Transform* transform = nullptr;
};

}  // namespace hush
