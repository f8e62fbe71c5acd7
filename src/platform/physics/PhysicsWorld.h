#pragma once
// PhysicsWorld: the engine system that owns the simulation (Bullet inside).
// Each fixed step it pushes moved fixed and kinematic colliders to Bullet,
// steps exactly one physics step, writes dynamic bodies back to their
// Transforms, then sends the trigger calls. Colliders and rigid bodies join
// it in OnEnable and leave in OnDisable. Game code asks through Physics.
#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/math/Mathf.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/RaycastHit.h"

namespace hush {

class BulletWorld;
class Collider;
class Rigidbody;
class TriggerTracker;

class PhysicsWorld final : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The current engine's world (made on first use), or null without an engine.
  static PhysicsWorld* Current();
  // The same, but never made: with no world there is nothing to hit. Queries
  // use this, so asking from inside another system's pass adds no system.
  static PhysicsWorld* Existing();

  // --- frame loop ------------------------------------------------------------
  // Before other systems, so their FixedStep sees this step's poses and triggers.
  int Order() const override { return -1000; }
  void FixedStep(float dt) override;

  // --- settings --------------------------------------------------------------
  Vector3 gravity{0, -9.81f, 0};
  // Looks at every collider's pose and tests every trigger against everything
  // each step, as if all had moved: slow, the reference the quick passes are
  // checked against.
  bool exhaustive = false;
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const { return !_layers.Collides(a, b); }
  const LayerCollisionMatrix& layers() const { return _layers; }

  // --- queries (Physics has the game-facing forms) -------------------------------
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
               QueryTriggers triggers);
  void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggers triggers,
                  std::vector<RaycastHit>& hits);
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                  QueryTriggers triggers);
  bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                   int layerMask, QueryTriggers triggers);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggers triggers);
  bool CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask, QueryTriggers triggers);
  // Brings Bullet up to date with transforms moved since the last look. Queries
  // do this themselves, so a query right after a teleport sees the new pose.
  void SyncTransforms();
  // Also picks up changed collider fields (size, radius, isTrigger), which
  // queries otherwise see from the next physics step on.
  void SyncAll();

  // --- membership (colliders and bodies call these) -----------------------------------
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // The Bullet side, for the physics folder's own sources.
  BulletWorld& bullet() { return *_bullet; }

 private:
  LayerCollisionMatrix _layers;
  std::unique_ptr<BulletWorld> _bullet;
  std::unique_ptr<TriggerTracker> _triggers;
  uint64_t _syncedChanges = ~0ull;  // Transform::changeCount() at the last sync
  bool _dirty = true;               // membership changed since the last sync
};

}  // namespace hush
