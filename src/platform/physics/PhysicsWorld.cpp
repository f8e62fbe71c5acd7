/*
 * Runs the fixed physics step and answers spatial queries, leaving the Bullet work to BulletWorld
 * and BulletQueries. Moved transforms have to reach Bullet before anything is asked of it, so the
 * queries check their arguments, sync, and then build the ray or shape. Whether a sync is due is
 * decided by two pieces of shared state: _dirty, set whenever a collider or body joins or leaves,
 * and _syncedChanges, the transform change count at the last sync. Both must be updated after
 * every sync.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FrameProfile.h"
#include "platform/engine/Time.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletQueries.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/TriggerTracker.h"

namespace hush {
namespace {

// Bullet needs finite ends; nothing in a building is a hundred kilometres away.
constexpr float FAR = 1e5f;

// An infinite distance becomes 100000 and a negative one 0.
float Reach(float maxDistance) { return Mathf::Clamp(maxDistance, 0.0f, FAR); }

template <class F> void Profiled(FramePhase phase, F&& run) {
  ProfileScope scope(phase);
  run();
}

// Capsule shapes stand along Y; this turns one onto the line between two points.
Quaternion AlongLine(Vector3 axis) {
  // Two coincident points give no direction to turn to, so the shape keeps its own orientation.
  return axis.Normalized() == Vector3::zero() ? Quaternion::Identity()
                                              : Quaternion::FromToRotation(Vector3::up(), axis);
}

// A query's shape lives on the stack for the one call.
template <class F> auto WithRoundShape(float radius, float halfSegment, F&& use) {
  // Takes half the distance between cap centres, while btCapsuleShape wants the full distance
  // without the caps. Points 2 apart with radius 0.5 arrive as 1 and make btCapsuleShape(0.5, 2),
  // 3 tall overall. The shape dies on return, so the callback must not keep a reference to it.
  if (halfSegment <= 0) {
    btSphereShape sphere(radius);
    return use(static_cast<const btConvexShape&>(sphere));
  }
  btCapsuleShape capsule(radius, 2 * halfSegment);
  return use(static_cast<const btConvexShape&>(capsule));
}

QueryFilter PublicFilter(int layerMask, QueryTriggers triggers) {
  QueryFilter filter;
  filter.layerMask = layerMask;
  filter.triggers = triggers;
  return filter;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : _bullet(std::make_unique<BulletWorld>(_layers)), _triggers(std::make_unique<TriggerTracker>()) {}

// Detaching runs in the destructor body, while the tracker, the Bullet world and the layer matrix
// all still exist.
PhysicsWorld::~PhysicsWorld() { _bullet->DetachAll(); }

PhysicsWorld* PhysicsWorld::Current() {
  return Engine::HasCurrent() ? &Engine::Current().System<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::Existing() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<PhysicsWorld>() : nullptr;
}

// --- stepping ----------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
  _bullet->SetExhaustive(exhaustive);
  Profiled(FramePhase::PhysicsSync, [&] { _bullet->Sync(gravity, dt, /*full=*/true); });
  // Counted after the first sync, so that only transforms changed by the step and its write-back
  // call for the second one.
  const uint64_t beforeStep = Transform::changeCount();
  Profiled(FramePhase::PhysicsStep, [&] {
    _bullet->Step(dt);
    _bullet->WriteBack();
  });
  // Triggers riding on bodies that just moved follow them before overlaps are found.
  if (Transform::changeCount() != beforeStep)
    Profiled(FramePhase::PhysicsSync, [&] { _bullet->Sync(gravity, dt, /*full=*/false); });
  // Recorded before the trigger calls go out: a transform that a script moves in one of them
  // raises the count again, and the next query syncs.
  _syncedChanges = Transform::changeCount();
  _dirty = false;
  // Comes after both syncs and just before the tracker runs, so that the tracker sees everything
  // as moved.
  if (exhaustive) _bullet->MarkAllMoved();
  _triggers->Update(*_bullet);
}

void PhysicsWorld::SyncTransforms() {
  // The cheap way out for repeated queries: with no membership change and no transform change
  // since the last sync, Bullet is already current.
  if (!_dirty && _syncedChanges == Transform::changeCount()) return;
  _bullet->SetExhaustive(exhaustive);
  _bullet->Sync(gravity, Time::fixedDeltaTime(), /*full=*/false);
  _syncedChanges = Transform::changeCount();
  _dirty = false;
}

void PhysicsWorld::SyncAll() {
  _bullet->SetExhaustive(exhaustive);
  // Runs without the early exit, because a changed field such as a radius does not show in _dirty
  // or in the change count.
  _bullet->Sync(gravity, Time::fixedDeltaTime(), /*full=*/true);
  _syncedChanges = Transform::changeCount();
  _dirty = false;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  // Refiltering touches the whole world, so a pair already in the wanted state returns early.
  // Ignoring a pair that does not collide compares false with false and stops here.
  if (_layers.Collides(a, b) == !ignore) return;
  _layers.Ignore(a, b, ignore);
  _bullet->RefilterAll();
}

// --- membership ----------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
  _bullet->Add(collider);
  _dirty = true;
}

void PhysicsWorld::Remove(Collider& collider) {
  // The tracker lets go first, while the collider is still in the Bullet world.
  _triggers->Forget(collider);
  _bullet->Remove(collider);
  _dirty = true;
}

void PhysicsWorld::Add(Rigidbody& body) {
  _bullet->Add(body);
  _dirty = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
  _bullet->Remove(body);
  _dirty = true;
}

// --- queries ----------------------------------------------------------------------------

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggers triggers) {
  const Vector3 dir = direction.Normalized();
  // Normalizing makes maxDistance a world length: direction (0, 0, 5) with distance 10 ends 10
  // units away, not 50. A zero direction is a miss, returned before any sync and with the hit left
  // untouched.
  if (dir == Vector3::zero()) return false;
  SyncTransforms();
  return BulletQueries(*_bullet).Ray(origin, origin + dir * Reach(maxDistance), PublicFilter(layerMask, triggers), hit);
}

void PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                              QueryTriggers triggers, std::vector<RaycastHit>& hits) {
  // Cleared before the direction check, so a zero direction also leaves an empty list.
  hits.clear();
  const Vector3 dir = direction.Normalized();
  if (dir == Vector3::zero()) return;
  SyncTransforms();
  BulletQueries(*_bullet).RayAll(origin, origin + dir * Reach(maxDistance), PublicFilter(layerMask, triggers), hits);
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                              int layerMask, QueryTriggers triggers) {
  const Vector3 dir = direction.Normalized();
  if (dir == Vector3::zero() || radius <= 0) return false;
  SyncTransforms();
  return WithRoundShape(radius, 0, [&](const btConvexShape& shape) {
    return BulletQueries(*_bullet).Sweep(shape, origin, origin + dir * Reach(maxDistance), Quaternion::Identity(),
                                         PublicFilter(layerMask, triggers), hit);
  });
}

bool PhysicsWorld::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                               float maxDistance, int layerMask, QueryTriggers triggers) {
  const Vector3 dir = direction.Normalized();
  if (dir == Vector3::zero() || radius <= 0) return false;
  SyncTransforms();
  const Vector3 axis = point2 - point1;
  // Bullet's capsule is centred on its origin, so the midpoint is what gets swept. Points (0, 0,
  // 0) and (0, 2, 0) sweep from (0, 1, 0) with a half segment of 1.
  const Vector3 centre = (point1 + point2) * 0.5f;
  return WithRoundShape(radius, axis.Magnitude() * 0.5f, [&](const btConvexShape& shape) {
    return BulletQueries(*_bullet).Sweep(shape, centre, centre + dir * Reach(maxDistance), AlongLine(axis),
                                         PublicFilter(layerMask, triggers), hit);
  });
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                   QueryTriggers triggers) {
  // A sphere without size finds nothing, not even a collider around its centre.
  if (radius <= 0) return {};
  SyncTransforms();
  std::vector<Collider*> found;
  WithRoundShape(radius, 0, [&](const btConvexShape& shape) {
    for (const OverlapContact& c : BulletQueries(*_bullet).Overlaps(shape, ToBt(center, Quaternion::Identity()),
                                                                    PublicFilter(layerMask, triggers), 0))
      found.push_back(c.record->collider);
    return true;
  });
  return found;
}

bool PhysicsWorld::CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask, QueryTriggers triggers) {
  if (radius <= 0) return false;
  SyncTransforms();
  const Vector3 axis = end - start;
  // The margin of 0 is passed as in OverlapSphere, so both overlap tests ask Bullet the same way.
  return WithRoundShape(radius, axis.Magnitude() * 0.5f, [&](const btConvexShape& shape) {
    return !BulletQueries(*_bullet)
                .Overlaps(shape, ToBt((start + end) * 0.5f, AlongLine(axis)), PublicFilter(layerMask, triggers), 0)
                .empty();
  });
}

}  // namespace hush
