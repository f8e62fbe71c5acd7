#pragma once
// Vector2: screen and UI positions, stick input, texture coordinates.
// X right, Y up. A plain aggregate of two contiguous floats.
#include "platform/math/Mathf.h"

namespace hush {

struct Vector2 {
  float x = 0, y = 0;

  // --- constants ------------------------------------------------------------
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 right() { return {1, 0}; }
  static constexpr Vector2 left() { return {-1, 0}; }

  // --- arithmetic -----------------------------------------------------------
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr Vector2& operator/=(float s) { return *this = *this / s; }
  // Exact comparison; use Distance for "close enough".
  constexpr bool operator==(const Vector2&) const = default;

  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  // --- queries --------------------------------------------------------------
  float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // Unit vector in the same direction; near-zero vectors give zero.
  Vector2 Normalized() const;

  // --- static helpers -------------------------------------------------------
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  // The z of the 3D cross product: positive when b is counter-clockwise of a.
  static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  // The vector turned a quarter counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // Unsigned angle in degrees, 0..180; 0 if either vector is zero.
  static float Angle(Vector2 from, Vector2 to);
  // Degrees, positive counter-clockwise, -180..180.
  static float SignedAngle(Vector2 from, Vector2 to);
  static Vector2 Reflect(Vector2 direction, Vector2 normal);
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace hush
