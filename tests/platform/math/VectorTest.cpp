/*
 * Checks the arithmetic, lengths, angles and movement helpers of the three vector types against
 * small numbers that can be worked out by hand. The layout is checked at compile time, before any
 * test runs. Names such as right, up and forward fix a left-handed space in 3D, while the 2D
 * signed angle runs counter-clockwise. Zero vectors have defined results throughout, and movement
 * toward a target must end exactly on it so that loops can compare for equality.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "MathExpect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace hush {
namespace {

using mathtest::Near;

// Scene readers fill vectors through &v.x as a run of floats.
static_assert(std::is_standard_layout_v<Vector3> && sizeof(Vector3) == 3 * sizeof(float));
// Standard layout rules out a hidden virtual table pointer, and the exact size rules out padding.
static_assert(std::is_standard_layout_v<Vector2> && sizeof(Vector2) == 2 * sizeof(float));
static_assert(std::is_standard_layout_v<Vector4> && sizeof(Vector4) == 4 * sizeof(float));

TEST(Vector3, DefaultIsZeroAndArithmeticIsComponentWise) {
  // The constexpr makes the compiler reject a default constructor that cannot run at compile time.
  constexpr Vector3 v{};
  EXPECT_EQ(v, Vector3::zero());
  // Step by step: (2, 3, 4) after the addition, (4, 6, 8) after doubling, (3, 5, 7) after
  // subtracting one.
  Vector3 a{1, 2, 3};
  a += Vector3{1, 1, 1};
  a *= 2;
  a -= Vector3::one();
  EXPECT_EQ(a, (Vector3{3, 5, 7}));
  EXPECT_EQ(-a / 2, (Vector3{-1.5f, -2.5f, -3.5f}));
  EXPECT_EQ(2 * Vector3::up(), (Vector3{0, 2, 0}));
  EXPECT_NE(a, Vector3::zero());
}

struct CrossCase {
  Vector3 a, b, expected;
};

// Right cross up is forward, and the next two cases cycle the same axes. Swapping the operands, as
// in the last case, flips the sign.
TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
  const CrossCase cases[] = {
      {Vector3::right(), Vector3::up(), Vector3::forward()},
      {Vector3::up(), Vector3::forward(), Vector3::right()},
      {Vector3::forward(), Vector3::right(), Vector3::up()},
      {Vector3::up(), Vector3::right(), Vector3::back()},
  };
  for (const CrossCase& c : cases) EXPECT_EQ(Vector3::Cross(c.a, c.b), c.expected);
}

TEST(Vector3, NormalizedHasUnitLengthAndZeroStaysZero) {
  const Vector3 n = Vector3{3, 0, 4}.Normalized();
  EXPECT_TRUE(Near(n, {0.6f, 0, 0.8f}));
  EXPECT_FLOAT_EQ(n.Magnitude(), 1);
  EXPECT_EQ(Vector3::zero().Normalized(), Vector3::zero());
  // A length this small counts as zero, so rounding noise is not blown up into a unit direction.
  EXPECT_EQ((Vector3{1e-7f, 0, 0}).Normalized(), Vector3::zero());
  EXPECT_FLOAT_EQ((Vector3{3, 0, 4}).Magnitude(), 5);
  EXPECT_FLOAT_EQ((Vector3{3, 0, 4}).SqrMagnitude(), 25);
  EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5);
}

struct AngleCase {
  // Two directions of any length, and the angle between them.
  Vector3 from, to;
  float degrees;
};

// A zero vector has no direction; the angle to it is defined as 0 instead of NaN.
TEST(Vector3, AngleIsUnsignedDegrees) {
  const AngleCase cases[] = {
      {Vector3::forward(), Vector3::right(), 90},
      {Vector3::forward(), Vector3::back(), 180},
      {Vector3::forward(), Vector3::forward() * 3, 0},
      {Vector3{1, 0, 0}, Vector3{1, 1, 0}, 45},
      {Vector3::up(), Vector3::zero(), 0},
  };
  for (const AngleCase& c : cases)
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-4f) << mathtest::Str(c.from) << mathtest::Str(c.to);
}

// The cosine of 0.01 degrees is about 1 - 1.5e-8, which a float rounds to 1. An angle taken from
// the arc cosine of the dot product alone would therefore read 0.
TEST(Vector3, AngleStaysAccurateForSmallTurns) {
  const float rad = 0.01f * Mathf::Deg2Rad;
  const Vector3 slightlyOff{Mathf::Sin(rad), 0, Mathf::Cos(rad)};
  EXPECT_NEAR(Vector3::Angle(Vector3::forward(), slightlyOff), 0.01f, 1e-5f);
}

TEST(Vector3, SignedAngleIsPositiveTurningRightAboutUp) {
  // The third argument is the axis the sign refers to; the positive direction matches a positive Y
  // in Quaternion::Euler.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90, 1e-4f);
}

TEST(Vector3, ProjectAndProjectOnPlaneSplitAVector) {
  const Vector3 v{2, 3, 4};
  const Vector3 normal{0, 5, 0};  // need not be unit length
  // The dot product is 15 and the squared length of the normal 25, so the projection is 0.6 of the
  // normal, or 3 up.
  EXPECT_TRUE(Near(Vector3::Project(v, normal), {0, 3, 0}));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, normal), {2, 0, 4}));
  EXPECT_TRUE(Near(Vector3::Project(v, normal) + Vector3::ProjectOnPlane(v, normal), v));
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
}

TEST(Vector3, ClampMagnitudeShortensOnlyLongVectors) {
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
  // A vector within the limit comes back unchanged, so exact comparison holds.
  EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 2), (Vector3{0, 1, 0}));
}

TEST(Vector3, MoveTowardsCoversMaxDistanceAndStopsOnTheTarget) {
  const Vector3 start{0, 0, 0};
  const Vector3 target{3, 0, 4};
  // The distance is 5, so a step of 1 covers a fifth of each component.
  EXPECT_TRUE(Near(Vector3::MoveTowards(start, target, 1), {0.6f, 0, 0.8f}));
  EXPECT_EQ(Vector3::MoveTowards(start, target, 5), target);
  EXPECT_EQ(Vector3::MoveTowards(start, target, 50), target);
  Vector3 p = start;
  int steps = 0;
  while (p != target && steps < 100) {
    p = Vector3::MoveTowards(p, target, 0.3f);
    ++steps;
  }
  EXPECT_EQ(p, target);
  // Sixteen steps cover 4.8 and leave 0.2, which the seventeenth closes exactly.
  EXPECT_EQ(steps, 17);  // ceil(5 / 0.3)
}

TEST(Vector3, LerpScaleMinMax) {
  const Vector3 a{0, 10, -2};
  const Vector3 b{4, 20, 2};
  EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.25f), {1, 12.5f, -1}));
  // Lerp clamps t to 1 and returns the end. LerpUnclamped at 2 goes as far again past it, so x
  // runs from 0 past 4 to 8.
  EXPECT_EQ(Vector3::Lerp(a, b, 5), b);
  EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 2), {8, 30, 6}));
  EXPECT_EQ(Vector3::Scale(a, b), (Vector3{0, 200, -4}));
  EXPECT_EQ(Vector3::Min(a, b), (Vector3{0, 10, -2}));
  EXPECT_EQ(Vector3::Max({5, 0, 0}, b), (Vector3{5, 20, 2}));
}

TEST(Vector3, SmoothDampFollowsWithoutOvershoot) {
  Vector3 p{};
  Vector3 velocity{};
  const Vector3 target{2, 0, -3};
  float closest = Vector3::Distance(p, target);
  for (int frame = 0; frame < 240; ++frame) {
    // The velocity is passed by reference and must be kept from frame to frame, because each call
    // continues from it. Infinity means no speed cap, and 240 frames of 1/60 s make 4 s, or 16
    // smoothing times.
    p = Vector3::SmoothDamp(p, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60);
    const float d = Vector3::Distance(p, target);
    // Here closest is the distance of the previous frame. It may not grow beyond rounding, which
    // would show an overshoot.
    EXPECT_LE(d, closest + 1e-6f) << "frame " << frame;
    closest = d;
  }
  EXPECT_TRUE(Near(p, target, 1e-3f));
}

TEST(Vector2, MatchesTheThreeDimensionalRules) {
  EXPECT_FLOAT_EQ((Vector2{3, 4}).Magnitude(), 5);
  EXPECT_EQ(Vector2::zero().Normalized(), Vector2::zero());
  EXPECT_FLOAT_EQ((Vector2{3, 4}).Normalized().Magnitude(), 1);
  EXPECT_FLOAT_EQ(Vector2::Dot({1, 2}, {3, 4}), 11);
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 2}, 5), (Vector2{0, 2}));
  EXPECT_FLOAT_EQ(Vector2::MoveTowards({0, 0}, {0, 2}, 0.5f).y, 0.5f);
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 2), (Vector2{2, 4}));
  EXPECT_EQ(Vector2::Scale({2, 3}, {4, 5}), (Vector2{8, 15}));
  EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);
  EXPECT_EQ(Vector2::ClampMagnitude({0, 10}, 1), (Vector2{0, 1}));
}

// SignedAngle carries the sign, with y pointing up, while Angle drops it. Perpendicular makes the
// same quarter turn counter-clockwise.
TEST(Vector2, SignedAngleIsCounterClockwise) {
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::down()), -90, 1e-4f);
  EXPECT_NEAR(Vector2::Angle(Vector2::right(), Vector2::down()), 90, 1e-4f);
  EXPECT_NEAR(Vector2::Angle(Vector2::right(), Vector2::left()), 180, 1e-4f);
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

TEST(Vector4, HomogeneousHelpers) {
  // With w = 1 a matrix's translation moves a point; with w = 0 it leaves a direction alone.
  EXPECT_EQ(Vector4::Point({1, 2, 3}), (Vector4{1, 2, 3, 1}));
  EXPECT_EQ(Vector4::Direction({1, 2, 3}).w, 0);
  EXPECT_FLOAT_EQ(Vector4::Dot({1, 2, 3, 4}, {1, 1, 1, 1}), 10);
  EXPECT_FLOAT_EQ((Vector4{0, 0, 3, 4}).Magnitude(), 5);
  EXPECT_EQ(Vector4::Lerp(Vector4::zero(), Vector4::one(), 0.5f), (Vector4{0.5f, 0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace hush
