/*
 * Lets game code push, move and read a body that Bullet simulates. Enabling joins the physics
 * world and disabling or destruction leaves it. While _record is set, velocities and poses come
 * from the Bullet body; without it, they come from the stored velocities and the Transform, and
 * forces do nothing. The force calls go through Ready first, so that they act on the current pose
 * and settings, and wake the body last.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsWorld.h"

namespace hush {

Rigidbody::~Rigidbody() {
  // _world is null once OnDisable has run, which keeps the body from being removed twice.
  if (_world) _world->Remove(*this);
}

// --- lifecycle -------------------------------------------------------------------

void Rigidbody::OnEnable() {
  _world = &Engine::Current().System<PhysicsWorld>();
  _world->Add(*this);
}

void Rigidbody::OnDisable() {
  if (_world) _world->Remove(*this);
  _world = nullptr;
}

// --- operations --------------------------------------------------------------------
// Forces only move dynamic bodies; a kinematic body goes where it is put.

BodyRecord* Rigidbody::Ready() {
  if (!_record) return nullptr;
  // Relies on _world being set whenever _record is. Pending transform moves and changed settings
  // go in before the caller touches the body, so a mass changed just before AddForce already
  // counts.
  _world->SyncTransforms();
  _record->ApplyChangedSettings();
  return _record;
}

void Rigidbody::Wake() const {
  // Passing true forces activation, even for bodies Bullet would otherwise leave alone, such as
  // kinematic ones.
  if (_record) _record->body->activate(true);
}

void Rigidbody::SetVelocity(Vector3 v) {
  // Stored even without a Bullet body, so that velocity() still returns what was set.
  _velocity = v;
  if (!_record) return;
  _record->body->setLinearVelocity(ToBt(v));
  Wake();
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  _angularVelocity = w;
  if (!_record) return;
  _record->body->setAngularVelocity(ToBt(w));
  Wake();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  BodyRecord* record = Ready();
  if (!record || record->settings.kinematic) return;
  btRigidBody& body = *record->body;
  // The kinematic check has to come first: a body with zero inverse mass would make this infinite.
  const float m = 1.0f / body.getInvMass();
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(ToBt(force));
      break;
    case ForceMode::Acceleration:
      // Multiplying by mass cancels Bullet's division by it. With mass 2, an acceleration of 3 is
      // applied as a force of 6 and speeds the body up by 3 per second. VelocityChange does the
      // same with an impulse, which alters the velocity at once instead of over the step.
      body.applyCentralForce(ToBt(force * m));
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(ToBt(force));
      break;
    case ForceMode::VelocityChange:
      body.applyCentralImpulse(ToBt(force * m));
      break;
  }
  Wake();
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  BodyRecord* record = Ready();
  if (!record || record->settings.kinematic) return;
  btRigidBody& body = *record->body;
  // The "mass-free" modes scale by the inertia, so every body turns alike.
  const btVector3 t = ToBt(torque);
  const btVector3 scaled = body.getInvInertiaTensorWorld().inverse() * t;
  switch (mode) {
    case ForceMode::Force:
      body.applyTorque(t);
      break;
    case ForceMode::Acceleration:
      body.applyTorque(scaled);
      break;
    case ForceMode::Impulse:
      body.applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      // setAngularVelocity does not apply the angular factor itself, so it is multiplied in here;
      // an axis with factor 0 gains no spin.
      body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
      break;
  }
  Wake();
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  BodyRecord* record = Ready();
  if (!record || record->settings.kinematic) return;
  btRigidBody& body = *record->body;
  // Bullet wants the point relative to the centre of mass, in world axes. With the body at (0, 1,
  // 0), a push at (0, 2, 0) has the arm (0, 1, 0), so a force along X also turns the body about Z.
  const btVector3 arm = ToBt(position) - body.getCenterOfMassPosition();
  const float m = 1.0f / body.getInvMass();
  const bool massFree = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  const btVector3 f = ToBt(massFree ? force * m : force);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    body.applyForce(f, arm);
  else
    body.applyImpulse(f, arm);
  Wake();
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
  if (!_record) return;
  // The parameter hides the method of the same name, hence the explicit this.
  const Vector3 centre = this->position();
  // Lowering the blast point tilts the push upwards, and distance and falloff are measured from
  // the lowered point. A blast at the origin with modifier 4, radius 10 and force 100 on a body at
  // (3, 0, 0) is 5 away, so it pushes with half strength along (0.6, 0.8, 0), giving (30, 40, 0).
  const Vector3 blast = position - Vector3::up() * upwardsModifier;
  const Vector3 away = centre - blast;
  const float distance = away.Magnitude();
  if (radius > 0 && distance > radius) return;
  // A radius of zero or less means no limit and full force at any distance.
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  // A body right on the blast point has no direction away from it and is thrown straight up.
  const Vector3 dir = distance > 1e-5f ? away / distance : Vector3::up();
  AddForce(dir * (force * falloff), mode);
}

void Rigidbody::MovePosition(Vector3 p) {
  if (!_record) {
    transform().SetPosition(p);
    return;
  }
  // Only the target is stored, so position() does not change through this call; without a Bullet
  // body the Transform moves at once.
  _movePosition = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
  if (!_record) {
    transform().SetRotation(q);
    return;
  }
  _moveRotation = q;
}

void Rigidbody::Sleep() {
  BodyRecord* record = Ready();
  if (!record || record->settings.kinematic) return;
  btRigidBody& body = *record->body;
  // Speed is cleared before the state changes, so a later wake-up does not resume the old motion.
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() { Wake(); }

// --- queries -------------------------------------------------------------------------

Vector3 Rigidbody::velocity() const { return _record ? FromBt(_record->body->getLinearVelocity()) : _velocity; }

Vector3 Rigidbody::angularVelocity() const {
  return _record ? FromBt(_record->body->getAngularVelocity()) : _angularVelocity;
}

bool Rigidbody::IsSleeping() const {
  // Kinematic bodies are reported as awake whatever Bullet's state says, in line with Sleep, which
  // skips them.
  return _record && !_record->settings.kinematic && _record->body->getActivationState() == ISLAND_SLEEPING;
}

Vector3 Rigidbody::position() const {
  if (!_record) return transform().position();
  // Syncing first means a Transform moved a moment ago is already in the answer.
  _world->SyncTransforms();
  return FromBt(_record->body->getWorldTransform().getOrigin());
}

Quaternion Rigidbody::rotation() const {
  if (!_record) return transform().rotation();
  _world->SyncTransforms();
  // Bullet stores a matrix, and the quaternion rebuilt from it is normalized to take out rounding.
  return FromBt(_record->body->getWorldTransform().getRotation()).Normalized();
}

HUSH_REGISTER(Rigidbody) {
  type.Field("mass", &Rigidbody::mass);
  type.Field("drag", &Rigidbody::drag);
  type.Field("angularDrag", &Rigidbody::angularDrag);
  type.Field("useGravity", &Rigidbody::useGravity);
  type.Field("isKinematic", &Rigidbody::isKinematic);
  type.Field("freezeRotation", &Rigidbody::freezeRotation);
  type.Op("Sleep", &Rigidbody::Sleep);
  type.Op("WakeUp", &Rigidbody::WakeUp);
  type.Property("velocity", &Rigidbody::velocity);
  type.Property("isSleeping", &Rigidbody::IsSleeping);
}

}  // namespace hush
