/*
 * Vector operations in space, from angles and projections to a damped follow. Degenerate lengths
 * get a fixed result before any division, and SmoothDamp keeps its state between calls in the
 * caller's velocity.
 */
#include "platform/math/Vector3.h"

namespace hush {

namespace {
// Below this length a vector's direction is rounding noise.
constexpr float kMinNormalizeLength = 1e-5f;
}  // namespace

Vector3 Vector3::Normalized() const {
  const float length = Magnitude();
  return length > kMinNormalizeLength ? *this / length : zero();
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 delta = target - current;
  const float distance = delta.Magnitude();
  if (distance <= maxDistanceDelta || distance == 0) return target;
  return current + delta / distance * maxDistanceDelta;
}

// atan2 of |cross| and dot keeps small angles accurate where acos(dot) would
// round a fraction of a degree to zero.
float Vector3::Angle(Vector3 from, Vector3 to) {
  if (from.SqrMagnitude() == 0 || to.SqrMagnitude() == 0) return 0;
  return Mathf::Atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  const float sqrLength = onNormal.SqrMagnitude();
  if (sqrLength == 0) return zero();
  // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) gives 6
  // / 4 = 1.5, hence (3, 0, 0).
  return onNormal * (Dot(v, onNormal) / sqrLength);
}

// A zero planeNormal projects to zero, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
  return direction - normal * (2.0f * Dot(direction, normal));
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  const float sqrLength = v.SqrMagnitude();
  if (sqrLength <= maxLength * maxLength) return v;
  return v * (maxLength / Mathf::Sqrt(sqrLength));
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  if (deltaTime <= 0) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Limiting the distance still to cover also limits the speed, since the pull grows with change.
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  // Must be taken before velocity is overwritten, as it needs the incoming value.
  const Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  Vector3 result = (current - change) + (change + temp) * decay;
  // Never pass the target: land on it and stop.
  if (Dot(target - current, result - target) > 0) {
    result = target;
    velocity = zero();
  }
  return result;
}

}  // namespace hush
