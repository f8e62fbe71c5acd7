/*
 * Pins down the matrix conventions by comparing Matrix4x4 with vector and quaternion arithmetic or
 * with values worked out by hand. Matrices act on column vectors, so the rightmost factor of a
 * product works first, and a camera looks along +Z into a clip depth of -1 to 1. Inverses are
 * judged by multiplying back in InverseOfEachOther, which takes its tolerance from LargestElement.
 * The later tests chain these rules: a view is an inverted TRS, and a projection goes on its left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MathExpect.h"
#include "platform/math/Matrix4x4.h"

namespace hush {
namespace {

using mathtest::Near;

float LargestElement(const Matrix4x4& m) {
  float largest = 0;
  for (float v : m.m) largest = std::max(largest, std::abs(v));
  return largest;
}

// a * b is the identity up to float rounding, which grows with the size of
// the entries being multiplied.
::testing::AssertionResult InverseOfEachOther(const Matrix4x4& a, const Matrix4x4& b) {
  // Each element of the product sums four terms, none larger than the two largest entries
  // multiplied, hence the 4. Two matrices with entries up to 1 get 1.6e-5; entries up to 10 in
  // both get a hundred times that.
  const float tolerance = 4e-6f * 4 * LargestElement(a) * LargestElement(b);
  const Matrix4x4 product = a * b;
  const Matrix4x4 id = Matrix4x4::Identity();
  for (int i = 0; i < 16; ++i)
    if (std::abs(product.m[i] - id.m[i]) > tolerance)
      return ::testing::AssertionFailure()
             << "element " << i << " is " << product.m[i] << " (tolerance " << tolerance << ")";
  return ::testing::AssertionSuccess();
}

// Element (row, column) is stored at m[column * 4 + row], so t(0, 3) and m[12] are the same
// number.
TEST(Matrix4x4, ColumnMajorWithTranslationInTheLastColumn) {
  const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
  EXPECT_EQ(t.m[12], 1);
  EXPECT_EQ(t.m[13], 2);
  EXPECT_EQ(t.m[14], 3);
  EXPECT_EQ(t(0, 3), 1);
  EXPECT_EQ(t.GetPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(t.GetRow(3), (Vector4{0, 0, 0, 1}));
  // An empty initializer gives all zeros, not the identity, so a matrix used as a transform has to
  // be set first.
  EXPECT_EQ(Matrix4x4{}, Matrix4x4::Zero());
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
  const Vector3 pos{5, -1, 2};
  const Quaternion rot = Quaternion::Euler(20, 70, -15);
  const Vector3 scale{2, 0.5f, 3};
  const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
  // The origin isolates the translation and the unit axes isolate single columns. The uneven scale
  // makes scaling before or after the turn give different results.
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-2, 3, 4}};
  for (const Vector3& p : points) {
    EXPECT_TRUE(Near(m.MultiplyPoint(p), rot * Vector3::Scale(scale, p) + pos, 1e-5f)) << mathtest::Str(p);
    // The two agree because the last row of a TRS matrix is 0, 0, 0, 1, so the divide by w changes
    // nothing.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), m.MultiplyPoint(p)));
    EXPECT_TRUE(Near(m.MultiplyVector(p), rot * Vector3::Scale(scale, p), 1e-5f));  // no translation
  }
  // The turn is the same one a rotation applies.
  EXPECT_TRUE(Near(Matrix4x4::TRS({}, Quaternion::Euler(0, 90, 0), Vector3::one()).MultiplyVector(Vector3::forward()),
                   Vector3::right()));
}

TEST(Matrix4x4, ProductAppliesTheRightHandSideFirst) {
  const Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  const Matrix4x4 b = Matrix4x4::TRS({-4, 0, 1}, Quaternion::Euler(30, 0, 10), {1, 3, 1});
  const Vector3 p{0.5f, -1, 2};
  EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-4f));
  const Vector4 h{1, 2, 3, 1};
  EXPECT_TRUE(Near((a * h).xyz(), a.MultiplyPoint({1, 2, 3})));
  // Exact comparison works here: products with 0 and 1 and sums with 0 do not round.
  EXPECT_EQ(Matrix4x4::Identity() * b, b);
}

TEST(Matrix4x4, InverseUndoesTransforms) {
  const Matrix4x4 trs = Matrix4x4::TRS({3, -7, 11}, Quaternion::Euler(15, -130, 40), {0.5f, 2, 4});
  // A projection changes the last row, so an inverse that took it to be 0, 0, 0, 1 would fail on
  // this one.
  const Matrix4x4 projective = Matrix4x4::Perspective(60, 16.0f / 9, 0.1f, 100) * trs;
  Matrix4x4 general;
  const float values[16] = {2, 1, 0, 3, -1, 4, 2, 0, 0, 5, 1, -2, 1, 0, 3, 6};
  for (int i = 0; i < 16; ++i) general.m[i] = values[i];
  for (const Matrix4x4& m : {trs, projective, general}) {
    EXPECT_TRUE(InverseOfEachOther(m, m.Inverse()));
    EXPECT_TRUE(InverseOfEachOther(m.Inverse(), m));
  }
  const Vector3 p{1, 2, 3};
  EXPECT_TRUE(Near(trs.Inverse().MultiplyPoint(trs.MultiplyPoint(p)), p, 1e-4f));
}

// A scale of 0 on one axis makes the determinant 0. The inverse is then the zero matrix, so
// callers can test for it instead of meeting infinities or NaN.
TEST(Matrix4x4, SingularMatrixInvertsToZeroNotInfinity) {
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
  EXPECT_EQ(Matrix4x4::Zero().Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4, DeterminantAndTranspose) {
  // The determinant is the change in volume: 2 * 3 * 4 = 24 for the scale, and 1 for a pure
  // rotation.
  EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24);
  EXPECT_NEAR(Matrix4x4::Rotate(Quaternion::Euler(10, 20, 30)).Determinant(), 1, 1e-5f);
  const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
  EXPECT_EQ(t.Transpose().GetRow(3), (Vector4{1, 2, 3, 1}));
  EXPECT_EQ(t.Transpose().Transpose(), t);
}

TEST(Matrix4x4, PerspectiveLooksDownPositiveZIntoGlClipSpace) {
  const float fov = 60;
  const float aspect = 2;
  const float zNear = 0.5f;
  const float zFar = 50;
  const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
  // The field of view is the full vertical angle, so its half gives the height: tan(30) is about
  // 0.577, which at depth 10 puts the top edge at 5.77 and, with aspect 2, the side edge at 11.55.
  const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);  // at depth 1

  // Depth: near plane to -1, far plane to +1.
  EXPECT_NEAR(p.MultiplyPoint({0, 0, zNear}).z, -1, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, zFar}).z, 1, 1e-4f);
  // The edges of the view land on the edges of clip space, right on +x.
  const float depth = 10;
  // Depth after the divide depends on z alone, so the point on the top edge must share its z with
  // the point on the axis.
  EXPECT_TRUE(Near(p.MultiplyPoint({0, halfHeight * depth, depth}), {0, 1, p.MultiplyPoint({0, 0, depth}).z}, 1e-5f));
  EXPECT_NEAR(p.MultiplyPoint({halfHeight * aspect * depth, 0, depth}).x, 1, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({-halfHeight * aspect * depth, 0, depth}).x, -1, 1e-5f);
  // w is the distance in front: positive ahead, negative behind the camera.
  EXPECT_GT((p * Vector4{0, 0, 5, 1}).w, 0);
  EXPECT_LT((p * Vector4{0, 0, -5, 1}).w, 0);
}

TEST(Matrix4x4, CameraViewIsTheInverseOfItsTransform) {
  // A camera at (0, 0, -10) looking down +Z sees the origin straight ahead.
  const Matrix4x4 view = Matrix4x4::TRS({0, 0, -10}, Quaternion::Identity(), Vector3::one()).Inverse();
  // The view stands on the right because it must run first, taking world points into camera space
  // before they are projected.
  const Matrix4x4 clip = Matrix4x4::Perspective(60, 1, 0.1f, 100) * view;
  const Vector3 origin = clip.MultiplyPoint(Vector3::zero());
  EXPECT_NEAR(origin.x, 0, 1e-6f);
  EXPECT_NEAR(origin.y, 0, 1e-6f);
  EXPECT_GT(origin.z, -1);
  EXPECT_LT(origin.z, 1);
  // Turned right, the camera sees the origin on its left.
  const Matrix4x4 turnedView = Matrix4x4::TRS({0, 0, -10}, Quaternion::Euler(0, 20, 0), Vector3::one()).Inverse();
  // In the turned camera's space the origin is at x = -3.42 and depth 9.40, which projects to
  // about -0.63.
  EXPECT_LT((Matrix4x4::Perspective(60, 1, 0.1f, 100) * turnedView).MultiplyPoint(Vector3::zero()).x, 0);
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoTheClipCube) {
  // Depth is linear here, unlike in the perspective case: z = 6 is halfway between 1 and 11 and
  // lands on 0.
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
  EXPECT_TRUE(Near(o.MultiplyPoint({-4, -2, 1}), {-1, -1, -1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({4, 2, 11}), {1, 1, 1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 6}), {0, 0, 0}));
}

}  // namespace
}  // namespace hush
