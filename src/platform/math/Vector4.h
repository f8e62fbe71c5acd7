/*
 * Four-component arithmetic that treats w like any other component, so lengths, dot products and
 * blends include it. Point and Direction choose w on the way in, and xyz drops it on the way out.
 */
#pragma once
// Vector4: homogeneous coordinates for the renderer and packed shader
// parameters. A plain aggregate of four contiguous floats.
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace hush {

struct Vector4 {
  // w defaults to 0, so a default-made value is a direction, not a point.
  float x = 0, y = 0, z = 0, w = 0;

  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 one() { return {1, 1, 1, 1}; }
  // A position (w = 1) or a direction (w = 0) in homogeneous form.
  static constexpr Vector4 Point(Vector3 p) { return {p.x, p.y, p.z, 1}; }
  static constexpr Vector4 Direction(Vector3 d) { return {d.x, d.y, d.z, 0}; }
  // Does not divide by w: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
  constexpr Vector3 xyz() const { return {x, y, z}; }

  constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
  constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
  constexpr Vector4& operator*=(float s) { return *this = *this * s; }
  constexpr Vector4& operator/=(float s) { return *this = *this / s; }
  constexpr bool operator==(const Vector4&) const = default;

  float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
  constexpr float SqrMagnitude() const { return Dot(*this, *this); }
  Vector4 Normalized() const {
    const float length = Magnitude();
    // Scales w too: the point (2, 2, 0, 1) has length 3 and ends with w = 1/3, so it is no longer
    // in point form.
    return length > 1e-5f ? *this / length : zero();
  }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  // Between two points the w terms cancel, leaving the ordinary 3D distance.
  static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
  // Blending two points keeps w at 1. A t outside 0..1 extrapolates past the ends.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
};

constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }

}  // namespace hush
