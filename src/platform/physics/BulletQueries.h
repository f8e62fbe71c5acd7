#pragma once
// Internal to src/platform/physics: rays, shape casts and overlap tests over
// the Bullet world, with the one set of rules for what a query may hit.
#include <btBulletCollisionCommon.h>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/RaycastHit.h"

namespace hush {

class BulletWorld;
struct ColliderRecord;

struct QueryFilter {
  int layerMask = ~0;
  QueryTriggers triggers = QueryTriggers::Ignore;
  bool solidOnly = false;                        // fixed and kinematic geometry only: what a character walks against
  const LayerCollisionMatrix* layers = nullptr;  // when set, `layer` must collide with what is hit
  int layer = 0;
  const Transform* ignoreUnder = nullptr;  // an object (and its children) the query looks through
  // Conventional casts do not report what they start inside of.
  bool skipStartInside = true;
};

struct OverlapContact {
  ColliderRecord* record = nullptr;
  Vector3 normal{};  // the direction that pushes the probe out
  float depth = 0;   // how far it is in
};

class BulletQueries {
 public:
  explicit BulletQueries(BulletWorld& world) : _world(world) {}

  bool Ray(Vector3 from, Vector3 to, const QueryFilter& filter, RaycastHit& hit) const;
  // Every hit along the ray, nearest first, into the caller's list (reused, so a ray a frame does not allocate).
  void RayAll(Vector3 from, Vector3 to, const QueryFilter& filter, std::vector<RaycastHit>& out) const;
  // Sweeps the shape (turned by `rotation`) from one centre to another.
  bool Sweep(const btConvexShape& shape, Vector3 from, Vector3 to, Quaternion rotation, const QueryFilter& filter,
             RaycastHit& hit) const;
  // Colliders the shape at `pose` overlaps by more than `tolerance`, each with
  // its deepest contact, in registration order. The forms taking `out` reuse
  // the caller's list, so steady stepping does not allocate.
  std::vector<OverlapContact> Overlaps(const btCollisionShape& shape, const btTransform& pose,
                                       const QueryFilter& filter, float tolerance) const;
  void Overlaps(const btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter, float tolerance,
                std::vector<OverlapContact>& out) const;
  void Overlaps(btCollisionObject& probe, const QueryFilter& filter, float tolerance,
                std::vector<OverlapContact>& out) const;
  // The same against one other object only (its children, for a compound).
  void Overlaps(btCollisionObject& probe, btCollisionObject& other, const QueryFilter& filter, float tolerance,
                std::vector<OverlapContact>& out) const;

  static bool Accepts(const QueryFilter& filter, const ColliderRecord& collider);
  static RaycastHit MakeHit(const ColliderRecord& collider, Vector3 point, Vector3 normal, float distance);

 private:
  BulletWorld& _world;
};

}  // namespace hush
