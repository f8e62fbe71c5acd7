/*
 * Keeps one Rigidbody and its Bullet body in agreement. Sync carries transforms, fields and
 * requested moves into Bullet, and WriteBack carries the resulting pose out again and clears the
 * requests, so it must follow the Sync that used them. _chain remembers the transform as last seen
 * and _written the pose last written, which tells outside edits from the record's own writes.
 * Rebuild and Apply take the body out of the world, change it and add it again.
 */
#include "platform/physics/BodyRecord.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace hush {
namespace {

// A kinematic body that jumps further than this in one step was placed, not
// moved: it must not fling what stands on it with a huge velocity.
constexpr float TELEPORT_DISTANCE = 2.0f;
// Below these speeds for a couple of seconds a body falls asleep.
constexpr float SLEEP_LINEAR = 0.05f;
constexpr float SLEEP_ANGULAR = 0.05f;

// Bullet scales velocity by (1 - d)^dt each step; this d makes one step of dt
// divide it by (1 + drag * dt), so drag reads as "per second".
float DampingFor(float drag, float dt) {
  // Drag 1 at dt 0.02 gives d = 1 - 1.02^-50, about 0.63; Bullet's step then scales velocity by
  // 0.37^0.02, about 1 / 1.02. The guard also keeps dt = 0 out of the division.
  if (drag <= 0 || dt <= 0) return 0;
  return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

}  // namespace

// Holds just the fields whose change needs the body taken out and added again; drag and gravity
// are simply set on every full Sync.
BodySettings BodySettings::Of(const Rigidbody& rb) { return {rb.mass, rb.isKinematic, rb.freezeRotation}; }

BodyRecord::BodyRecord(Rigidbody& rb, BulletWorld& world) : rigidbody(&rb), owner(world) {
  shape = std::make_unique<btEmptyShape>();
  // Mass 0 and an empty shape are placeholders until Apply, further down, sets the real mass and
  // adds the body to the world.
  body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, shape.get()));
  body->setUserPointer(this);
  body->setUserIndex(BODY_OBJECT);
  // Without this flag Bullet would put the world's gravity on the body each time it is added,
  // overriding what Sync chose from useGravity.
  body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body->setFriction(SURFACE_FRICTION);
  body->setSleepingThresholds(SLEEP_LINEAR, SLEEP_ANGULAR);
  layer = rb.gameObject().layer();
  const Transform& t = rb.transform();
  const btTransform pose = ToBt(t.position(), t.rotation());
  body->setWorldTransform(pose);
  // Bullet takes a kinematic body's velocity from the gap between these two poses, so they start
  // equal.
  body->setInterpolationWorldTransform(pose);
  _written = pose;
  _chain = ChainKey::Of(t);
  Apply(BodySettings::Of(rb));
  body->setLinearVelocity(ToBt(rb._velocity));
  body->setAngularVelocity(ToBt(rb._angularVelocity));
}

// The world holds bare pointers to the body and its shape, so the body must leave before the
// members are freed.
BodyRecord::~BodyRecord() { RemoveFromWorld(); }

void BodyRecord::AddToWorld() {
  if (body->isInWorld()) return;
  int group = btBroadphaseProxy::DefaultFilter, mask = btBroadphaseProxy::AllFilter;
  if (settings.kinematic) group = btBroadphaseProxy::KinematicFilter, mask = btBroadphaseProxy::DefaultFilter;
  // A body without parts stays in the world and still falls, but asks for no collision pairs.
  if (parts.empty()) mask = 0;  // nothing to touch with
  owner.world().addRigidBody(body.get(), group, mask);
}

void BodyRecord::RemoveFromWorld() {
  if (body->isInWorld()) owner.world().removeRigidBody(body.get());
}

// The parts' poses on the body are only looked at when a transform at or
// below it changed; their shape fields are watched by the world's poll.
void BodyRecord::Sync(Vector3 gravity, float dt, bool full) {
  Rigidbody& rb = *rigidbody;
  const Transform& t = rb.transform();
  const bool looking = look || rebuild;
  uint64_t poses = _partPoses;
  if (looking) {
    // Parts are keyed relative to the body, so moving the whole object leaves the hash alone and
    // costs no rebuild; a new scale or a shifted child changes it.
    poses = ChainKey::Mix(ChainKey::SEED, t.localScale());
    for (const ColliderRecord* c : parts) poses = ChainKey::Mix(poses, ChainKey::Of(*c->transform, &t).pose);
  }
  // Comes before the settings check, because Rebuild ends in Apply and so leaves that check
  // nothing to redo.
  if (rebuild || poses != _partPoses) Rebuild();
  _partPoses = poses;
  if (full) {
    ApplyChangedSettings();
    if (const int now = rb.gameObject().layer(); now != layer) {
      layer = now;
      owner.Refilter(*body);
      _changed = true;
    }
    body->setGravity(rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    body->setDamping(DampingFor(rb.drag, dt), DampingFor(rb.angularDrag, dt));
  }
  // Uses looking, not the flags themselves, since Rebuild has already cleared its own. It runs
  // after the settings because Place depends on settings.kinematic.
  if (looking || rb._movePosition || rb._moveRotation) Place();
  look = false;
}

void BodyRecord::Rebuild() {
  rebuild = false;
  _changed = true;
  const Transform& t = rigidbody->transform();
  // Takes world poses into the body's frame: with the body at x = 5 and a collider at x = 7, both
  // unrotated, the child sits at x = 2.
  const btTransform toBody = ToBt(t.position(), t.rotation()).inverse();
  std::vector<std::unique_ptr<btConvexShape>> shapes;
  auto compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false, static_cast<int>(parts.size()));
  for (ColliderRecord* c : parts) {
    const ColliderGeometry g = c->collider->geometry();
    c->built = g;
    c->local = c->collider->LocalGeometry();
    c->center = c->collider->center;
    auto part = MakeShape(g);
    part->setUserPointer(c);
    // The compound does not own its children; partShapes keeps them alive.
    compound->addChildShape(toBody * ToBt(g.position, g.rotation), part.get());
    shapes.push_back(std::move(part));
  }
  // Must come before the old shape is replaced, since Bullet's cached contacts still refer to it.
  RemoveFromWorld();
  if (parts.empty())
    shape = std::make_unique<btEmptyShape>();
  else
    shape = std::move(compound);
  body->setCollisionShape(shape.get());
  partShapes = std::move(shapes);
  // Needed even when no setting changed: inertia and sweep sizes follow from the new shape, and
  // Apply puts the body back into the world.
  Apply(BodySettings::Of(*rigidbody));
}

void BodyRecord::ApplyChangedSettings() {
  if (!(BodySettings::Of(*rigidbody) == settings)) Apply(BodySettings::Of(*rigidbody));
}

void BodyRecord::Apply(const BodySettings& s) {
  // Group and mask are handed over only on adding, so a switch to or from kinematic needs the body
  // out and in again.
  RemoveFromWorld();
  _changed = true;
  settings = s;
  // Bullet marks a body of zero mass as static, so that bit may linger from the constructor or a
  // kinematic spell.
  const int flags =
      body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (s.kinematic) {
    body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setMassProps(0, btVector3(0, 0, 0));
    // Bullet works out no velocity for a sleeping kinematic body, and its riders would no longer
    // be carried.
    body->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Zero would make the body static in Bullet.
    const float mass = std::max(s.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (parts.empty()) {
      const float sphere = 0.4f * mass * 0.25f;  // a half-metre ball: something sensible to spin
      inertia.setValue(sphere, sphere, sphere);
    } else {
      shape->calculateLocalInertia(mass, inertia);
    }
    body->setCollisionFlags(flags);
    body->setMassProps(mass, inertia);
    // This state resists ordinary changes, so it has to be forced off; otherwise a body that was
    // once kinematic would never sleep.
    if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
    body->activate(true);
  }
  body->updateInertiaTensor();
  body->setAngularFactor(s.freezeRotation ? 0.0f : 1.0f);
  if (!parts.empty()) {
    // Small fast pieces would pass through thin walls; sweep them.
    btVector3 min, max;
    shape->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 half = (max - min) * 0.5f;
    // A smallest half size of 0.1 m means sweeping starts when one step covers more than 0.1 m,
    // which is 5 m/s at 0.02 s, with a sphere of radius 0.05 m.
    const float smallest = std::min({half.x(), half.y(), half.z()});
    body->setCcdMotionThreshold(smallest);
    body->setCcdSweptSphereRadius(smallest * 0.5f);
  }
  AddToWorld();
}

void BodyRecord::Place() {
  Rigidbody& rb = *rigidbody;
  const Transform& t = rb.transform();
  const ChainKey now = ChainKey::Of(t);
  // A requested move wins over an edited transform. The part not requested, position or rotation,
  // stays as the body has it.
  if (rb._movePosition || rb._moveRotation) {
    btTransform target = body->getWorldTransform();
    if (rb._movePosition) target.setOrigin(ToBt(*rb._movePosition));
    if (rb._moveRotation) target.setRotation(ToBt(rb._moveRotation->Normalized()));
    // A kinematic body keeps its last step's pose as the start, so Bullet
    // gives it the velocity of the move and friction carries its riders.
    owner.MoveObject(*body, target, /*teleport=*/!settings.kinematic);
  } else if (!(now == _chain)) {
    const btTransform pose = ToBt(t.position(), t.rotation());
    // In a step of 0.02 s, a platform shifted 0.1 m moves at 5 m/s, while one shifted 3 m would
    // reach 150 m/s and is teleported instead.
    const bool jump = (pose.getOrigin() - body->getWorldTransform().getOrigin()).length() > TELEPORT_DISTANCE;
    const bool teleport = !settings.kinematic || jump;
    owner.MoveObject(*body, pose, teleport);
    // Otherwise the velocity of its last real move would linger and push whatever touches it.
    if (settings.kinematic && teleport) {
      body->setLinearVelocity(btVector3(0, 0, 0));
      body->setAngularVelocity(btVector3(0, 0, 0));
    }
  }
  _chain = now;
}

void BodyRecord::WriteBack() {
  Rigidbody& rb = *rigidbody;
  const btTransform& pose = body->getWorldTransform();
  const bool moved = rb._movePosition || rb._moveRotation;
  rb._movePosition.reset();
  rb._moveRotation.reset();
  // A kinematic body follows its transform, so it is written back only after a requested move; a
  // dynamic one only when its pose changed, which leaves the transforms of resting bodies
  // untouched.
  if (moved || (!settings.kinematic && !(pose == _written))) {
    Transform& t = rb.transform();
    t.SetPosition(FromBt(pose.getOrigin()));
    t.SetRotation(FromBt(pose.getRotation()).Normalized());
    _written = pose;
  }
  // Read after the write, so that the next Place does not take it for an outside edit.
  _chain = ChainKey::Of(rb.transform());
}

}  // namespace hush

namespace hush {

// Tells whether the pose, the broadphase box, the shape, the settings or the layer changed since
// the last call, and forgets it: a second call straight after returns false, so there is room for
// one consumer. The cast requires the world to use a btDbvtBroadphase. A body outside the world
// has no proxy and counts as having a zero box.
bool BodyRecord::TakeChangedForTriggers() {
  const auto* proxy = static_cast<const btDbvtProxy*>(body->getBroadphaseHandle());
  const btDbvtVolume volume = proxy && proxy->leaf ? proxy->leaf->volume : btDbvtVolume::FromMM({0, 0, 0}, {0, 0, 0});
  const btTransform& pose = body->getWorldTransform();
  const bool changed = _changed || !(pose == _tested) || !(volume.Mins() == _testedVolume.Mins()) ||
                       !(volume.Maxs() == _testedVolume.Maxs());
  _changed = false;
  _tested = pose;
  _testedVolume = volume;
  return changed;
}

}  // namespace hush
