#pragma once
// Collider: the shape an object has for physics. On its own it is fixed
// level geometry; under a Rigidbody it becomes part of that body's shape; as
// a trigger it is a zone that calls OnTriggerEnter / Stay / Exit on the
// scripts of both objects. The transform's world scale scales the shape.
#include "platform/engine/Component.h"
#include "platform/math/Bounds.h"
#include "platform/physics/ColliderGeometry.h"

namespace hush {

class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

class Collider : public Component {
 public:
  ~Collider() override;

  // --- lifecycle -------------------------------------------------------------
  // A live collider is in the physics world; a disabled or inactive one is not.
  void OnEnable() override;
  void OnDisable() override;

  // --- queries ---------------------------------------------------------------
  // World-space axis-aligned box around the shape.
  Bounds bounds() const;
  // The nearest live Rigidbody on this object or a parent, or null.
  Rigidbody* attachedRigidbody() const;
  // The point of the shape nearest to `position` (the position itself when inside).
  Vector3 ClosestPoint(Vector3 position) const;
  // The shape placed in the world, with the transform's scale applied.
  virtual ColliderGeometry geometry() const;
  // The shape in the collider's own units, centred on the origin.
  virtual ColliderGeometry LocalGeometry() const = 0;

  // --- scene-set fields ------------------------------------------------------
  bool isTrigger = false;
  Vector3 center{};  // the shape's centre in the object's local space

 private:
  friend class BulletWorld;
  friend class TriggerTracker;
  PhysicsWorld* _world = nullptr;     // the world it joined in OnEnable
  ColliderRecord* _record = nullptr;  // its Bullet side while it is in that world
};

}  // namespace hush
