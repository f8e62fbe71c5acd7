/*
 * Planar vector operations in which a zero length gets a fixed result instead of a division by
 * zero.
 */
#include "platform/math/Vector2.h"

namespace hush {

namespace {
// Below this length a vector's direction is rounding noise.
constexpr float kMinNormalizeLength = 1e-5f;
}  // namespace

Vector2 Vector2::Normalized() const {
  const float length = Magnitude();
  return length > kMinNormalizeLength ? *this / length : zero();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const Vector2 delta = target - current;
  const float distance = delta.Magnitude();
  // The zero test matters when maxDistanceDelta is negative and current is already on target,
  // where the step below would divide 0 by 0.
  if (distance <= maxDistanceDelta || distance == 0) return target;
  return current + delta / distance * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) { return Mathf::Abs(SignedAngle(from, to)); }

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  if (from.SqrMagnitude() == 0 || to.SqrMagnitude() == 0) return 0;
  return Mathf::Atan2(Cross(from, to), Dot(from, to)) * Mathf::Rad2Deg;
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
  // Needs a unit normal: (1, -1) off (0, 1) has a dot of -1 and becomes (1, 1).
  return direction - normal * (2.0f * Dot(direction, normal));
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  const float sqrLength = v.SqrMagnitude();
  if (sqrLength <= maxLength * maxLength) return v;
  return v * (maxLength / Mathf::Sqrt(sqrLength));
}

}  // namespace hush
