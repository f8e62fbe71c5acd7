#pragma once
// Internal to src/platform/physics: conversions between our math types and
// Bullet's, and Bullet shapes made from collider geometry. Both use the same
// numbers for the same rotation, so the conversions are plain copies.
#include <btBulletCollisionCommon.h>
#include <memory>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ColliderGeometry.h"

namespace hush {

// Bullet multiplies the two frictions of a contact; this makes two ordinary
// surfaces meet at 0.6, a wooden crate on a wooden floor.
inline constexpr float SURFACE_FRICTION = 0.775f;

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(Vector3 position, Quaternion rotation) {
  return btTransform(ToBt(rotation.Normalized()), ToBt(position));
}

// A Bullet shape of the geometry's kind and size (its pose is the caller's).
std::unique_ptr<btConvexShape> MakeShape(const ColliderGeometry& geometry);
// A capsule standing along world Y, as character controllers and capsule casts use.
std::unique_ptr<btConvexShape> MakeCapsule(float radius, float halfSegment);

}  // namespace hush
