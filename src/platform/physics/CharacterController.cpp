/*
 * Sizes an upright capsule from the scene fields and the Transform's scale, and walks it through
 * the level. Each Move syncs the physics world, hands the scaled capsule to the motor, shifts the
 * Transform by what the motor allowed and stores the outcome for the queries to report.
 */
#include "platform/physics/CharacterController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/PhysicsWorld.h"

namespace hush {

CharacterController::CharacterController() = default;
// Defined here because deleting the motor through its unique_ptr needs CharacterMotor to be a
// complete type.
CharacterController::~CharacterController() = default;

ColliderGeometry CharacterController::LocalGeometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Capsule;
  g.radius = Mathf::Abs(radius);
  g.halfSegment = Mathf::Max(0.0f, Mathf::Abs(height) * 0.5f - g.radius);
  g.axis = 1;
  return g;
}

ColliderGeometry CharacterController::geometry() const {
  ColliderGeometry g = LocalGeometry();
  const Transform& t = transform();
  const Vector3 s = t.lossyScale();
  const float across = Mathf::Max(Mathf::Abs(s.x), Mathf::Abs(s.z));
  // Height scales by Y, radius by the wider of X and Z. Height 2 and radius 0.5 at scale (2, 1, 1)
  // give radius 1 and half height 1, so the segment shrinks to 0: a ball.
  const float halfHeight = (g.halfSegment + g.radius) * Mathf::Abs(s.y);
  g.radius *= across;
  g.halfSegment = Mathf::Max(0.0f, halfHeight - g.radius);
  g.position = t.TransformPoint(center);
  g.rotation = Quaternion::Identity();
  return g;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  if (!world || !isActiveAndEnabled()) return CollisionFlags::None;
  world->SyncTransforms();  // walk against where things are now

  const ColliderGeometry g = geometry();
  QueryFilter filter;
  filter.layers = &world->layers();
  filter.layer = gameObject().layer();
  filter.ignoreUnder = &transform();
  const MotorSettings settings{g.radius, g.halfSegment, Mathf::Max(skinWidth, 0.0f), stepOffset, slopeLimit};
  if (!_motor || _motorWorld != world) {
    _motor = std::make_unique<CharacterMotor>(world->bullet());
    _motorWorld = world;
  }
  _motor->Configure(filter, settings);
  // isGrounded() still gives the previous Move's answer here, since _flags is replaced below; the
  // motor climbs steps only if it is true.
  const MotorResult result = _motor->Move(g.position, motion, isGrounded());

  const Vector3 moved = result.position - g.position;
  transform().Translate(moved);
  const float dt = Time::deltaTime();
  // Taken from the distance really covered, not the motion asked for; a zero frame time gives zero
  // velocity.
  _velocity = dt > 0 ? moved / dt : Vector3::zero();
  _flags = result.flags;
  _ground.Reset(result.ground);
  _groundNormal = result.ground ? result.groundNormal : Vector3::up();
  return _flags;
}

HUSH_REGISTER(CharacterController) {
  type.Base<Collider>();
  type.Field("height", &CharacterController::height);
  type.Field("radius", &CharacterController::radius);
  type.Field("stepOffset", &CharacterController::stepOffset);
  type.Field("slopeLimit", &CharacterController::slopeLimit);
  type.Field("skinWidth", &CharacterController::skinWidth);
  type.Property("isGrounded", &CharacterController::isGrounded);
}

}  // namespace hush
