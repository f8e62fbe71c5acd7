#pragma once
// CharacterController: the player's body, an upright capsule moved by
// Move(motion). It slides along walls, climbs steps up to stepOffset, will
// not walk up slopes steeper than slopeLimit and reports what it touched and
// what it stands on (the kit rides a moving lift cabin by following
// groundCollider()). It walks against fixed and kinematic geometry only, not
// triggers or loose props; gravity is the caller's to add. It is a collider
// too: trigger zones see it walk in, and rays hit it.
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/physics/Collider.h"

namespace hush {

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool Any(CollisionFlags f) { return f != CollisionFlags::None; }

class CharacterMotor;

class CharacterController final : public Collider {
 public:
  CharacterController();
  ~CharacterController() override;

  // --- operations ------------------------------------------------------------
  // Moves by `motion` (world units, this frame) as far as the level allows and
  // moves the Transform with it. A disabled controller does not move.
  CollisionFlags Move(Vector3 motion);

  // --- queries ---------------------------------------------------------------
  // All of these describe the last Move.
  bool isGrounded() const { return Any(_flags & CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return _flags; }
  Vector3 velocity() const { return _velocity; }
  // What it stands on, or null in the air.
  Collider* groundCollider() const { return _ground.Get(); }
  Vector3 groundNormal() const { return _groundNormal; }
  // Upright whatever the Transform's rotation; scale widens and stretches it.
  ColliderGeometry geometry() const override;
  ColliderGeometry LocalGeometry() const override;

  // --- scene-set fields ------------------------------------------------------
  float height = 2;
  float radius = 0.5f;
  float stepOffset = 0.3f;
  float slopeLimit = 45;    // degrees from level
  float skinWidth = 0.02f;  // the gap kept to surfaces so the next move starts free

 private:
  std::unique_ptr<CharacterMotor> _motor;  // kept between moves: its capsule and scratch space
  const void* _motorWorld = nullptr;       // the world the motor was made for
  CollisionFlags _flags = CollisionFlags::None;
  Vector3 _velocity{};
  Ref<Collider> _ground;
  Vector3 _groundNormal{0, 1, 0};
};

}  // namespace hush
