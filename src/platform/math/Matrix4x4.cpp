/*
 * Builds, combines and inverts 4x4 transforms and applies them to points and directions. TRS and
 * the projections fill in matrices, products chain them, and the Multiply methods differ in the w
 * they feed in and whether they divide by the w that comes out. Inverse and Determinant share one
 * set of 2x2 minors, so the sign and index pattern in Minors and in the inverse must change
 * together.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

namespace hush {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Columns are the rotated unit axes, each stretched by its scale.
  const Vector3 cols[3] = {rotation * Vector3::right() * scale.x, rotation * Vector3::up() * scale.y,
                           rotation * Vector3::forward() * scale.z};
  Matrix4x4 r;
  for (int c = 0; c < 3; ++c) r.SetColumn(c, Vector4::Direction(cols[c]));
  // The bottom row has to end up as 0, 0, 0, 1, since MultiplyPoint3x4 relies on it to skip the
  // divide.
  r.SetColumn(3, Vector4::Point(position));
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
  // At 90 degrees f is 1, so a point as high as it is far lands on the top edge of the view.
  const float f = 1.0f / std::tan(fovYDeg * 0.5f * Mathf::Deg2Rad);
  Matrix4x4 r;
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  // Depth is (r22 * z + r23) / z after the divide. With near 1 and far 3 the terms are 2 and -3,
  // so z = 1 gives -1, z = 3 gives 1 and z = 2 already gives 0.5. Equal planes would divide by
  // zero.
  r(2, 2) = (zFar + zNear) / (zFar - zNear);
  r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
  r(3, 2) = 1.0f;  // w = view-space z: the camera looks down +Z
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  // Starting from Identity keeps w at 1, so no perspective arises; Perspective starts from zeros
  // because its w must be z alone.
  Matrix4x4 r = Identity();
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = 2.0f / (zFar - zNear);
  // Moves the middle of the box to 0: left 0 and right 4 give scale 0.5 and offset -1, so 0 maps
  // to -1 and 4 to 1.
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

void Matrix4x4::SetColumn(int col, Vector4 v) {
  (*this)(0, col) = v.x;
  (*this)(1, col) = v.y;
  (*this)(2, col) = v.z;
  (*this)(3, col) = v.w;
}

void Matrix4x4::SetRow(int row, Vector4 v) {
  // Neighbours in a row lie four floats apart, as storage runs down the columns.
  m[row] = v.x;
  m[4 + row] = v.y;
  m[8 + row] = v.z;
  m[12 + row] = v.w;
}

bool Matrix4x4::operator==(const Matrix4x4& o) const {
  for (int i = 0; i < 16; ++i)
    if (m[i] != o.m[i]) return false;
  return true;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const {
  // The product is gathered in a separate matrix, so a = a * b never reads entries already
  // overwritten.
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * b(k, c);
      r(row, c) = sum;
    }
  return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  return GetColumn(0) * v.x + GetColumn(1) * v.y + GetColumn(2) * v.z + GetColumn(3) * v.w;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 h = *this * Vector4::Point(p);
  // Under Perspective w is the view-space z, so a point in the camera's own plane has w 0 and is
  // returned undivided.
  return h.w != 0 ? h.xyz() / h.w : h.xyz();
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const { return (*this * Vector4::Point(p)).xyz(); }

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const { return (*this * Vector4::Direction(v)).xyz(); }

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) r(c, row) = (*this)(row, c);
  return r;
}

namespace {

// The 2x2 minors of the top two and bottom two rows, shared by the
// determinant and the inverse (Laplace expansion by complementary minors).
struct Minors {
  // s comes from rows 0 and 1, c from rows 2 and 3; the same index means the same column pair, in
  // the order 01, 02, 03, 12, 13, 23.
  float s[6], c[6];
  explicit Minors(const Matrix4x4& a) {
    s[0] = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    s[1] = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    s[2] = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    s[3] = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    s[4] = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    s[5] = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    c[5] = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    c[4] = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    c[3] = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    c[2] = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    c[1] = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    c[0] = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  }
  float Determinant() const {
    // Each s[i] meets c[5 - i], the minor over the two columns it leaves out.
    return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
  }
};

}  // namespace

float Matrix4x4::Determinant() const { return Minors(*this).Determinant(); }

Matrix4x4 Matrix4x4::Inverse() const {
  const Minors mn(*this);
  const float det = mn.Determinant();
  // The test is for exactly 0, so a determinant that underflows counts as singular too, and one
  // that overflows or is NaN also gives Zero().
  if (det == 0 || !std::isfinite(det)) return Zero();
  const float k = 1.0f / det;
  const float* s = mn.s;
  const float* c = mn.c;
  const Matrix4x4& a = *this;
  Matrix4x4 r;
  // Each entry is a signed 3x3 cofactor, already transposed, over the determinant. The first two
  // result columns combine rows 1 and 0 with c, the last two combine rows 3 and 2 with s.
  r(0, 0) = (a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3]) * k;
  r(0, 1) = (-a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3]) * k;
  r(0, 2) = (a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3]) * k;
  r(0, 3) = (-a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]) * k;
  r(1, 0) = (-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1]) * k;
  r(1, 1) = (a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1]) * k;
  r(1, 2) = (-a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1]) * k;
  r(1, 3) = (a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]) * k;
  r(2, 0) = (a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0]) * k;
  r(2, 1) = (-a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0]) * k;
  r(2, 2) = (a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0]) * k;
  r(2, 3) = (-a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]) * k;
  r(3, 0) = (-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0]) * k;
  r(3, 1) = (a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0]) * k;
  r(3, 2) = (-a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0]) * k;
  r(3, 3) = (a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]) * k;
  return r;
}

}  // namespace hush
