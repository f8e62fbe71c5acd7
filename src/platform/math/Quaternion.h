#pragma once
// Quaternion: every rotation in the game. Left-handed, Y up, Z forward:
// a positive angle about up() turns forward() towards right(), a positive
// angle about right() tips forward() down. Euler angles are degrees applied
// Z first, then X, then Y (Euler(x, y, z) == Y * X * Z) and read back each in
// 0..360, so a scene file can round-trip what a designer typed.
#include "platform/math/Vector3.h"

namespace hush {

struct Quaternion {
  // Defaults to the identity so a default-made rotation is always valid.
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

  // --- construction ---------------------------------------------------------
  static Quaternion Euler(Vector3 degrees);
  static Quaternion Euler(float xDeg, float yDeg, float zDeg) { return Euler(Vector3{xDeg, yDeg, zDeg}); }
  // deg about axis (any length); a zero axis gives the identity.
  static Quaternion AngleAxis(float deg, Vector3 axis);
  // Rotation whose forward() is forward and whose up() lies as close to up as
  // possible. A zero forward gives the identity; an up parallel to forward
  // falls back to the shortest turn from Vector3::forward().
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  // Shortest rotation turning direction from onto direction to.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // The rotation taking right(), up() and forward() onto three orthonormal
  // axes (the columns of a rotation matrix).
  static Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward);

  // --- composition ----------------------------------------------------------
  // (a * b) applies b first, then a.
  constexpr Quaternion operator*(Quaternion b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
            w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
  }
  Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
  // Rotates a vector.
  constexpr Vector3 operator*(Vector3 v) const {
    const Vector3 axis{x, y, z};
    const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
    return v + t * w + Vector3::Cross(axis, t);
  }
  // Exact comparison; use Angle(a, b) for "the same rotation".
  constexpr bool operator==(const Quaternion&) const = default;

  // --- queries --------------------------------------------------------------
  // Degrees, each in [0, 360); x reads within 0..90 or 270..360. Looking
  // straight up or down, the turn reads in y and z is 0.
  Vector3 EulerAngles() const;
  Quaternion Inverse() const;
  Quaternion Normalized() const;
  // Angle in degrees and unit axis of this rotation (angle 0..360).
  void ToAngleAxis(float& deg, Vector3& axis) const;

  // --- static helpers -------------------------------------------------------
  static Quaternion Inverse(Quaternion q) { return q.Inverse(); }
  static Quaternion Normalize(Quaternion q) { return q.Normalized(); }
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Degrees between two rotations, 0..180.
  static float Angle(Quaternion a, Quaternion b);
  // Constant angular speed along the shortest path; t clamped to 0..1.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear blend along the shortest path (cheaper than Slerp, not
  // constant speed); t clamped to 0..1.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns from towards to by at most maxDegreesDelta, never past it.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

}  // namespace hush
