#pragma once
// Internal to src/platform/physics: a Rigidbody's Bullet side — its rigid
// body, the compound shape made from its colliders and the settings last
// applied — and how it follows the component: rebuilt when its parts change,
// placed when its Transform moves, written back after a step.
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/ChainKey.h"

namespace hush {

class BulletWorld;
class Rigidbody;
struct ColliderRecord;

// What needs the body re-added to Bullet's world when it changes.
struct BodySettings {
  float mass = 1;
  bool kinematic = false, freezeRotation = false;
  bool operator==(const BodySettings&) const = default;
  static BodySettings Of(const Rigidbody& rb);
};

struct BodyRecord {
  BodyRecord(Rigidbody& rigidbody, BulletWorld& world);
  ~BodyRecord();
  BodyRecord(const BodyRecord&) = delete;
  BodyRecord& operator=(const BodyRecord&) = delete;

  // Shape, settings (when `full`) and pose, as the component has them now.
  void Sync(Vector3 gravity, float dt, bool full);
  void ApplyChangedSettings();
  void WriteBack();
  void RemoveFromWorld();
  // True once after the body moved, was rebuilt or refiltered since the last
  // call: the trigger pass then looks at its overlaps again. A body counts as
  // moved when its pose or its broadphase box changed, since the box decides
  // which triggers a test even considers.
  bool TakeChangedForTriggers();
  void MarkChanged() { _changed = true; }

  Rigidbody* rigidbody = nullptr;
  BulletWorld& owner;
  std::unique_ptr<btCollisionShape> shape;  // compound of the parts, or empty
  std::vector<std::unique_ptr<btConvexShape>> partShapes;
  std::vector<ColliderRecord*> parts;
  std::unique_ptr<btRigidBody> body;
  BodySettings settings;
  int layer = 0;
  bool rebuild = true;  // the parts list changed
  bool look = true;     // a transform at or below the body changed: look at poses

 private:
  void Rebuild();
  void Apply(const BodySettings& s);
  void Place();
  void AddToWorld();

  ChainKey _chain;
  uint64_t _partPoses = 0;                            // where the parts sit on the body
  btTransform _written = btTransform::getIdentity();  // the pose last written to the Transform
  // What the trigger pass last saw.
  bool _changed = true;
  btTransform _tested = btTransform::getIdentity();
  btDbvtVolume _testedVolume;
};

}  // namespace hush
