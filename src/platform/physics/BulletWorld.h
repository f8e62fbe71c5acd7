#pragma once
// Internal to src/platform/physics: the Bullet side of PhysicsWorld. It owns
// Bullet's world and one record per live collider and rigid body, pushes the
// poses and settings that changed since the last look, steps, and writes
// dynamic bodies back to their Transforms.
//
// Bullet objects point back at their records (user pointer, user index
// saying which kind), and every shape made for a collider points at that
// collider's record, so whatever Bullet reports can be named as a Collider.
#include <btBulletDynamicsCommon.h>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/LayerCollisionMatrix.h"

namespace hush {

class Collider;
class Rigidbody;
class SceneScript;
class Transform;

// Bullet's user index on our objects.
enum BulletObjectKind { COLLIDER_OBJECT = 1, BODY_OBJECT = 2 };

struct ColliderRecord {
  Collider* collider = nullptr;
  const Transform* transform = nullptr;  // the collider's, fixed for its life
  uint64_t seq = 0;                      // registration order: keeps trigger calls in a stable order
  bool character = false;                // a CharacterController: a kinematic capsule, never part of a body
  BodyRecord* part = nullptr;            // the body whose compound shape holds this collider
  Rigidbody* attached = nullptr;         // attachedRigidbody(), triggers included
  // Standalone colliders (fixed geometry, triggers, characters) have their own object.
  std::unique_ptr<btConvexShape> shape;
  std::unique_ptr<btCollisionObject> object;
  // What was last pushed to Bullet, to spot changes.
  uint64_t ancestry = 0;
  uint64_t pose = 0;
  uint64_t seenPose = 0;   // this sync's look at the transform
  ColliderGeometry local;  // the shape fields last built from
  Vector3 center{};
  ColliderGeometry built;
  int layer = 0;
  bool trigger = false;
  bool resolve = true;  // which body it belongs to must be worked out again
  bool look = false;    // its transform chain changed: this sync looks at its pose
  // Moved, reshaped or refiltered since the trigger pass last looked: its
  // overlaps must be found again. Everything else keeps last step's.
  bool moved = false;
  // Who hears its trigger calls: the scripts on its object, then on its rigid
  // body's object. Made again when `receiversKey` no longer matches.
  std::vector<Ref<SceneScript>> receivers;
  Ref<Rigidbody> receiversBody;
  uint64_t receiversKey = 0;
  uint32_t receiversBodyVersion = 0;
};

class BulletWorld {
 public:
  explicit BulletWorld(const LayerCollisionMatrix& layers);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  // --- membership ----------------------------------------------------------------
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // Called by the world's owner before it goes, so no component keeps a dangling world.
  void DetachAll();

  // --- stepping --------------------------------------------------------------------
  // Pushes every pose that changed since the last call; `full` also looks at
  // collider fields and body settings (once per step: queries skip it). Only
  // colliders and bodies at or below a transform in the transforms' journal
  // are looked at for their pose; exhaustive looks at every one.
  void Sync(Vector3 gravity, float dt, bool full);
  void SetExhaustive(bool exhaustive) { _exhaustive = exhaustive; }
  void Step(float dt);
  // Dynamic bodies' poses and kinematic moves into their Transforms.
  void WriteBack();
  // The layer matrix changed: drop every contact pair so they are filtered again.
  void RefilterAll();

  // --- for queries and triggers --------------------------------------------------------
  btDiscreteDynamicsWorld& world() { return *_world; }
  const std::vector<std::unique_ptr<ColliderRecord>>& colliders() const { return _colliders; }
  const LayerCollisionMatrix& layers() const { return _layers; }
  // The collider a Bullet report names: an object and, for a rigid body's compound, a child.
  static ColliderRecord* ColliderAt(const btCollisionObject* object, const btCollisionShape* shape);
  static ColliderRecord* ColliderAt(const btCollisionObject* object, int childIndex);
  static BodyRecord* BodyOf(const btCollisionObject* object);
  // Records whose overlaps may have changed since the last ClearMoved: moved
  // or reshaped colliders, and every part of a body that moved or changed.
  const std::vector<ColliderRecord*>& TakeMoved();
  void ClearMoved();
  void MarkAllMoved();
  // Grows whenever a rigid body joins or leaves: "the nearest body above" may differ.
  uint64_t bodyEpoch() const { return _bodyEpoch; }

  // --- for body records -------------------------------------------------------------
  // Moves an object, waking sleeping bodies around where it was and where it is now.
  void MoveObject(btCollisionObject& object, const btTransform& pose, bool teleport);
  // A fresh broadphase proxy makes Bullet ask the layer filter again for every pair.
  void Refilter(btCollisionObject& object);
  void MarkMoved(ColliderRecord& c);

 private:
  void TakeJournal();
  void Look(ColliderRecord& c);
  void SpotStructureChanges(bool full);
  void PollFields();
  void ResolveParts();
  // Colliders on the body's object or below may now belong to another body.
  void ResolveUnder(const Rigidbody& rb);
  void SyncCollider(ColliderRecord& c, bool full);
  void AddObject(ColliderRecord& c, const ColliderGeometry& g);
  void RemoveObject(ColliderRecord& c);
  void WakeAround(const btVector3& min, const btVector3& max);

  const LayerCollisionMatrix& _layers;
  std::unique_ptr<btDefaultCollisionConfiguration> _config;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btBroadphaseInterface> _broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
  std::unique_ptr<btOverlapFilterCallback> _filter;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;
  std::vector<std::unique_ptr<ColliderRecord>> _colliders;
  std::vector<std::unique_ptr<BodyRecord>> _bodies;
  std::vector<ColliderRecord*> _moved;
  // Who hangs on each transform, so a moved transform leads to its colliders.
  struct Links {
    std::vector<ColliderRecord*> colliders;
    BodyRecord* body = nullptr;
  };
  std::unordered_map<const Transform*, Links> _links;
  std::vector<ColliderRecord*> _look;   // this sync's colliders to look at
  std::vector<const Transform*> _walk;  // reused for walking moved subtrees
  bool _exhaustive = false;
  uint64_t _nextSeq = 1;
  uint64_t _bodyEpoch = 0;
  bool _structureDirty = false;  // some collider waits to be resolved
};

}  // namespace hush
