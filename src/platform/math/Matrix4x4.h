#pragma once
// Matrix4x4: transforms for the renderer and spatial queries. Column-major
// (m[col * 4 + row]) so it uploads to GL as it is; column vectors, so
// (a * b) applies b first. Projection is left-handed looking down +Z into
// GL clip space (-1..1 depth): a camera's view matrix is simply the inverse of
// its TRS, with no axis flip.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace hush {

struct Matrix4x4 {
  float m[16] = {};  // all zero; use Identity() for a neutral transform

  // --- construction ---------------------------------------------------------
  static constexpr Matrix4x4 Identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
    return r;
  }
  static constexpr Matrix4x4 Zero() { return {}; }
  // Scales, then rotates, then translates.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 offset) { return TRS(offset, Quaternion::Identity(), Vector3::one()); }
  static Matrix4x4 Rotate(Quaternion rotation) { return TRS(Vector3::zero(), rotation, Vector3::one()); }
  static Matrix4x4 Scale(Vector3 scale) { return TRS(Vector3::zero(), Quaternion::Identity(), scale); }
  // Vertical field of view in degrees; maps depth near..far to -1..1.
  static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
  // Box left..right, bottom..top, near..far onto the -1..1 cube.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  // --- access ---------------------------------------------------------------
  static constexpr int Index(int row, int col) { return col * 4 + row; }
  float& operator()(int row, int col) { return m[Index(row, col)]; }
  float operator()(int row, int col) const { return m[Index(row, col)]; }
  Vector4 GetColumn(int col) const { return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)}; }
  Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
  void SetColumn(int col, Vector4 v);
  void SetRow(int row, Vector4 v);
  // Translation part of an affine transform.
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  bool operator==(const Matrix4x4& o) const;

  // --- operations -----------------------------------------------------------
  Matrix4x4 operator*(const Matrix4x4& b) const;
  Vector4 operator*(Vector4 v) const;
  // A point through the full matrix, divided by w (projections included).
  Vector3 MultiplyPoint(Vector3 p) const;
  // A point through an affine matrix (no projective divide; cheaper).
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // A direction: rotation and scale only, no translation.
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4x4 Transpose() const;
  float Determinant() const;
  // The inverse; a singular matrix gives Zero() rather than infinities.
  Matrix4x4 Inverse() const;
};

}  // namespace hush
