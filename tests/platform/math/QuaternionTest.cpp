/*
 * Fixes what a Quaternion means: degrees in, left-handed axes, Euler turns applied Z then X then
 * Y, and the right-hand factor of a product applied first. Most cases turn a known axis and look
 * where it lands, or compare two ways of building one rotation. A quaternion and its negation are
 * the same rotation, so results are mostly compared as rotations and not by components. Exact
 * comparison is kept for identities, fallbacks and targets that have to be hit precisely.
 */
#include <gtest/gtest.h>

#include <random>

#include "MathExpect.h"
#include "platform/math/Quaternion.h"

namespace hush {
namespace {

using mathtest::Near;
using mathtest::SameAngles;
using mathtest::SameRotation;
using mathtest::Str;

// The default has w = 1. All four components at 0 would be no rotation at all, which is a separate
// case in InverseUndoesTheRotation.
TEST(Quaternion, DefaultIsTheIdentity) {
  const Quaternion q{};
  EXPECT_EQ(q, Quaternion::Identity());
  EXPECT_EQ(q * Vector3({1, 2, 3}), (Vector3{1, 2, 3}));
}

// --- Euler angles ------------------------------------------------------------

struct TurnCase {
  // The angles are degrees about x, y and z; turning input by them must give expected.
  Vector3 euler, input, expected;
};

// A positive Y turns forward to the right, a positive X tips forward down, and a positive Z rolls
// right up. The last case shows that an axis stays put under a turn about itself.
TEST(Quaternion, EulerTurnsTheAxesTheLeftHandedWay) {
  const TurnCase cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},  // turn right
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},   {{0, 180, 0}, Vector3::forward(), Vector3::back()},
      {{-90, 0, 0}, Vector3::forward(), Vector3::up()},   // look up
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},  // look down
      {{0, 0, 90}, Vector3::right(), Vector3::up()},      // roll
      {{0, 0, 90}, Vector3::forward(), Vector3::forward()},
  };
  for (const TurnCase& c : cases)
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << "Euler" << Str(c.euler);
}

// Take the first case: X tips forward to down, and Y then leaves down alone. With Y first, forward
// would become right, X would leave it there, and the result would be right instead.
TEST(Quaternion, EulerAppliesZThenXThenY) {
  // Each case comes out differently under any other order.
  const TurnCase cases[] = {
      {{90, 90, 0}, Vector3::forward(), Vector3::down()},   // X before Y: down stays down
      {{0, 90, 90}, Vector3::up(), Vector3::forward()},     // Z rolls up to left, Y turns left to forward
      {{90, 0, 90}, Vector3::right(), Vector3::forward()},  // Z rolls right to up, X tips up to forward
  };
  for (const TurnCase& c : cases)
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << "Euler" << Str(c.euler);

  const Vector3 e{30, 50, 70};
  // The rightmost factor acts first, so this product spells out Z, then X, then Y.
  const Quaternion composed =
      Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) * Quaternion::Euler(0, 0, e.z);
  EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed, 1e-4f));
  EXPECT_TRUE(SameRotation(Quaternion::Euler(e.x, e.y, e.z), Quaternion::Euler(e), 0));
}

struct ReadBackCase {
  // Angles passed to Euler, and the angles EulerAngles must give back for them.
  Vector3 written, read;
};

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
  // Whole turns drop out: 765 is two turns and 45. With X at 90 only Y minus Z matters, so 30 and
  // 20 read back as 10 and 0. An X of 300 is a tilt of -60, short of the pole, and keeps its own Y
  // and Z.
  const ReadBackCase cases[] = {
      {{0, -90, 0}, {0, 270, 0}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{0, 360, 0}, {0, 0, 0}},
      {{0, 765, 0}, {0, 45, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{300, 120, 15}, {300, 120, 15}},
      {{10, 200, 350}, {10, 200, 350}},
      {{0, 0, 0}, {0, 0, 0}},
      {{90, 30, 0}, {90, 30, 0}},
      {{270, 0, 0}, {270, 0, 0}},
      {{89.5f, 10, 20}, {89.5f, 10, 20}},
      // At and right by the poles Y and Z turn about one axis: the turn reads
      // back in Y, with Z at 0, instead of as an arbitrary split.
      {{90, 123.4f, 0}, {90, 123.4f, 0}},
      {{89.9999f, 30, 0}, {89.9999f, 30, 0}},
      {{90, 30, 20}, {90, 10, 0}},
      {{-90, 200, 0}, {270, 200, 0}},
  };
  for (const ReadBackCase& c : cases) {
    const Vector3 read = Quaternion::Euler(c.written).EulerAngles();
    EXPECT_TRUE(SameAngles(read, c.read, 2e-3f)) << "Euler" << Str(c.written);
    // 360 and 0 are the same turn, so the half-open range is tested on the numbers themselves and
    // not left to the angle comparison.
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(read[i], 0.0f) << "Euler" << Str(c.written);
      EXPECT_LT(read[i], 360.0f) << "Euler" << Str(c.written);
    }
  }
}

// Floats just below 360 are about 3e-5 apart, so adding 360 to -1e-5 rounds to exactly 360.
// Wrapping a negative angle by that sum alone would leave the promised range.
TEST(Quaternion, EulerAnglesJustBelowZeroNeverReadAs360) {
  const float tiny[] = {-1e-5f, -1e-6f, -4e-6f};
  for (float t : tiny) {
    const Vector3 read = Quaternion::Euler(t, t, t).EulerAngles();
    for (int i = 0; i < 3; ++i) EXPECT_LT(read[i], 360.0f) << t;
  }
}

TEST(Quaternion, EulerRoundTripRebuildsEveryRotation) {
  // A fixed seed repeats the same sequence on each run, so a failure can be reproduced.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> angle(-720, 720);
  std::uniform_real_distribution<float> nearPole(-0.01f, 0.01f);
  // Multiples of 8 go to the pole at +90, the other multiples of 4 to the one at -90. The
  // remaining angles span two turns either way, which also exercises wrapping.
  for (int i = 0; i < 2000; ++i) {
    // Every fourth rotation sits within a hundredth of a degree of a pole.
    const float x = i % 4 == 0 ? (i % 8 == 0 ? 90 : -90) + nearPole(rng) : angle(rng);
    const Quaternion q = Quaternion::Euler(x, angle(rng), angle(rng));
    const Vector3 read = q.EulerAngles();
    // Angles may come back spelled differently, since 100, 0, 0 is the same rotation as 80, 180,
    // 180. So the rebuilt rotation is compared, not the numbers. The assert stops at the first
    // mismatch.
    ASSERT_TRUE(SameRotation(Quaternion::Euler(read), q, 5e-3f)) << "read back " << Str(read);
  }
}

// --- construction -------------------------------------------------------------

TEST(Quaternion, AngleAxisMatchesEuler) {
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::up()), Quaternion::Euler(0, 90, 0)));
  // The axis need not have unit length, and a negative angle turns the other way.
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(-30, {5, 0, 0}), Quaternion::Euler(-30, 0, 0)));
  // A zero axis names no direction to turn about, so the result is the identity whatever the
  // angle.
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::Identity());
  float deg = 0;
  Vector3 axis;
  // Both results come back through the reference arguments, the axis at unit length although it
  // went in with length 2.
  Quaternion::AngleAxis(70, {0, 0, 2}).ToAngleAxis(deg, axis);
  EXPECT_NEAR(deg, 70, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::forward()));
}

struct LookCase {
  // The requested forward and up, followed by where the object's own forward and up must end up.
  Vector3 forward, up, expectForward, expectUp;
};

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpRight) {
  // About 0.7071, the component of a unit vector halfway between two axes.
  const float s = Mathf::Sqrt(0.5f);
  const LookCase cases[] = {
      {Vector3::forward(), Vector3::up(), Vector3::forward(), Vector3::up()},
      {Vector3::right(), Vector3::up(), Vector3::right(), Vector3::up()},
      {Vector3::back() * 4, Vector3::up(), Vector3::back(), Vector3::up()},
      {Vector3::forward(), Vector3::right(), Vector3::forward(), Vector3::right()},
      {{0, 1, 1}, Vector3::up(), {0, s, s}, {0, s, -s}},  // looking up 45 tips up backwards
      {Vector3::down(), Vector3::forward(), Vector3::down(), Vector3::forward()},
  };
  for (const LookCase& c : cases) {
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_TRUE(Near(q * Vector3::forward(), c.expectForward)) << "forward " << Str(c.forward);
    EXPECT_TRUE(Near(q * Vector3::up(), c.expectUp)) << "forward " << Str(c.forward);
    // In these axes right is up cross forward. Checking the third axis as well rules out a
    // mirrored result.
    EXPECT_TRUE(Near(q * Vector3::right(), Vector3::Cross(c.expectUp, c.expectForward)));
  }
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
}

// A zero forward gives the identity. When up is parallel to forward it cannot settle the roll, so
// only the facing is checked and the roll is left open.
TEST(Quaternion, LookRotationDegenerateInputsStayUsable) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::Identity());
  // Up parallel to forward: still faces the requested way.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up(), Vector3::up()) * Vector3::forward(), Vector3::up()));
  EXPECT_TRUE(Near(Quaternion::LookRotation({0, -3, 0}) * Vector3::forward(), Vector3::down()));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
  // Lengths are ignored. Equal and opposite directions are included because their cross product is
  // zero and gives no axis to turn about; for opposite ones any perpendicular axis will do.
  const Vector3 pairs[][2] = {
      {Vector3::forward(), Vector3::right()},  {{1, 2, 3}, {-2, 0.5f, 1}},
      {Vector3::up(), Vector3::up()},          {Vector3::forward(), Vector3::back()},
      {Vector3::right(), Vector3::left() * 2},
  };
  for (const auto& p : pairs) {
    const Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
    EXPECT_TRUE(Near(q * p[0].Normalized(), p[1].Normalized())) << Str(p[0]) << " -> " << Str(p[1]);
  }
}

// --- composition -----------------------------------------------------------------

TEST(Quaternion, ProductAppliesTheRightHandSideFirst) {
  const Quaternion a = Quaternion::Euler(10, 20, 30);
  const Quaternion b = Quaternion::Euler(-40, 80, 5);
  const Vector3 v{1, -2, 0.5f};
  EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
  Quaternion c = a;
  // The compound form multiplies on the right, so b is applied before the rotation c already held.
  c *= b;
  EXPECT_EQ(c, a * b);
}

TEST(Quaternion, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(33, -120, 71);
  const Vector3 v{4, 5, -6};
  EXPECT_TRUE(Near(q.Inverse() * (q * v), v, 1e-4f));
  EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::Identity()));
  // A non-unit quaternion still inverts to a true inverse.
  const Quaternion scaled{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
  EXPECT_TRUE(SameRotation((scaled * scaled.Inverse()).Normalized(), Quaternion::Identity()));
  EXPECT_TRUE(SameRotation(scaled.Normalized(), q));
  // Length 0 cannot be divided out, so normalizing falls back to the identity.
  EXPECT_EQ((Quaternion{0, 0, 0, 0}).Normalized(), Quaternion::Identity());
}

struct RotationAngleCase {
  // The two rotations, and the size of the single turn between them, from 0 to 180 degrees.
  Quaternion a, b;
  float degrees;
};

TEST(Quaternion, AngleBetweenRotations) {
  const Quaternion q = Quaternion::Euler(0, 90, 0);
  // From 350 to 10 degrees counts as 20, not 340. Negating all four components must not show up as
  // a turn.
  const RotationAngleCase cases[] = {
      {Quaternion::Identity(), q, 90},
      {q, Quaternion{-q.x, -q.y, -q.z, -q.w}, 0},  // the same rotation, other sign
      {Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 20},
      {Quaternion::Identity(), Quaternion::Euler(0, 180, 0), 180},
      {Quaternion::Euler(30, 0, 0), Quaternion::Euler(30, 0, 0), 0},
  };
  for (const RotationAngleCase& c : cases)
    EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, 1e-2f) << Str(c.a) << " " << Str(c.b);
}

// --- interpolation ------------------------------------------------------------------

TEST(Quaternion, SlerpHalfwayIsHalfTheTurn) {
  const Quaternion from = Quaternion::Identity();
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
  // Slerp clamps t to 0 and 1, so 3 gives the end and -1 the start. SlerpUnclamped carries on: 2
  // doubles the 90 degrees to 180.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 3), to));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, -1), from));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(from, to, 2), Quaternion::Euler(0, 180, 0)));
  // Halfway, symmetry makes Lerp agree with Slerp; at other values of t the two may differ
  // slightly.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0)));
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
  const Quaternion from = Quaternion::Euler(0, 350, 0);
  const Quaternion to = Quaternion::Euler(0, 10, 0);
  // This is the same rotation with the opposite sign. One of the two targets has a negative dot
  // product with from, so the sign must be corrected to avoid the long way through 180 degrees.
  const Quaternion flipped{-to.x, -to.y, -to.z, -to.w};
  for (const Quaternion& target : {to, flipped}) {
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, target, 0.5f), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, target, 0.5f), Quaternion::Identity()));
  }
}

// The angle covered must be t times the whole. Plain blending with normalization drifts from that
// between the ends and the middle.
TEST(Quaternion, SlerpMovesAtConstantSpeed) {
  const Quaternion from = Quaternion::Euler(10, 0, 0);
  const Quaternion to = Quaternion::Euler(20, 140, -30);
  const float total = Quaternion::Angle(from, to);
  for (float t : {0.1f, 0.3f, 0.6f, 0.9f})
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::Slerp(from, to, t)), total * t, 0.05f) << t;
}

TEST(Quaternion, RotateTowardsStepsAndNeverOvershoots) {
  const Quaternion target = Quaternion::Euler(0, 95, 0);
  Quaternion q = Quaternion::Identity();
  float remaining = Quaternion::Angle(q, target);
  int steps = 0;
  // The step limit ends the loop even if the target is never hit exactly.
  while (q != target && steps < 50) {
    q = Quaternion::RotateTowards(q, target, 10);
    const float now = Quaternion::Angle(q, target);
    EXPECT_LE(now, remaining) << "step " << steps;
    // The last step covers only what is left, so its length is not compared with 10.
    if (q != target) {
      EXPECT_NEAR(remaining - now, 10, 0.05f) << "step " << steps;
    }
    remaining = now;
    ++steps;
  }
  EXPECT_EQ(q, target);  // lands exactly
  // Nine steps of 10 degrees leave 5 of the 95, and the tenth lands on the target.
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Identity(), target, 500), target);
}

}  // namespace
}  // namespace hush
