/*
 * Checks the float helpers that the rest of the engine's arithmetic rests on: rounding,
 * comparison, interpolation, damping and wrapping. Most tests run a small table of inputs and
 * expected results through one function, with the inputs printed on failure. Edge cases sit beside
 * the ordinary ones: empty ranges, zero time steps, negative inputs and exact halves.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "platform/math/Mathf.h"

namespace hush {
namespace {

// --- single precision --------------------------------------------------------

TEST(Mathf, EpsilonIsTheSmallestFloatAndStaysNonZero) {
  // Bit pattern 1 is the smallest subnormal float, so these checks also fail in a build that
  // flushes subnormals to zero.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(Mathf::Epsilon), 1u);
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  EXPECT_EQ(Mathf::Epsilon / 2, 0.0f);  // nothing smaller exists
  // A pause at time scale Epsilon still moves things by a hair, not by nothing.
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, Mathf::Epsilon), Mathf::Epsilon);
}

TEST(Mathf, FractionsRoundAsFloatsNotAsDoubles) {
  // 0.7f is 0.699999988; in double 100 * 0.7f floors to 69, in float to 70.
  EXPECT_EQ(Mathf::FloorToInt(Mathf::Lerp(0.0f, 100.0f, 0.7f)), 70);
  EXPECT_EQ(Mathf::FloorToInt(100.0f * 0.7f), 70);  // and the build must not widen float expressions
  // 1 - 0.7f is slightly above 0.3. Times 10 it rounds to exactly 3 as a float, while in double it
  // stays above 3 and the ceiling would be 4.
  EXPECT_EQ(Mathf::CeilToInt(Mathf::LerpUnclamped(0.0f, 10.0f, 1.0f - 0.7f)), 3);
}

// --- comparisons ---------------------------------------------------------------

struct ApproxCase {
  float a, b;
  bool expected;
};

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
  // The tolerance grows with the larger value: a gap of 0.5 passes at a million, yet 0.00001 fails
  // at 1. Near zero only minute differences pass.
  const ApproxCase cases[] = {
      {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},      {1e6f, 1e6f + 0.5f, true},
      {1e6f, 1e6f + 2.0f, false}, {0.0f, Mathf::Epsilon, true}, {0.0f, 1e-44f, true},
      {0.0f, 1e-6f, false},       {-3.0f, -3.0f, true},         {0.1f + 0.2f, 0.3f, true},
  };
  for (const ApproxCase& c : cases) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << "symmetric for " << c.a << " vs " << c.b;
  }
}

// --- interpolation -----------------------------------------------------------------

TEST(Mathf, LerpClampsTButLerpUnclampedExtrapolates) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 0.25f), 12.5f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, -1), 10);
  EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 3), 20);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 3), 40);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, -1), 0);
}

TEST(Mathf, InverseLerpFindsTheFractionAndClamps) {
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
  // A reversed range works as well: (12.5 - 20) / (10 - 20) = 0.75.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(20, 10, 12.5f), 0.75f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 0), 0);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 5), 0);  // empty range, no NaN
}

struct MoveCase {
  float current, target, maxDelta, expected;
};

TEST(Mathf, MoveTowardsStepsWithoutOvershooting) {
  // The step is a size without sign, so 10 towards 0 by 4 gives 6. A step of 25 stops at the
  // target, and a step of 0 stays put.
  const MoveCase cases[] = {
      {0, 10, 3, 3}, {0, 10, 10, 10}, {0, 10, 25, 10}, {10, 0, 4, 6}, {-2, -5, 1, -3}, {7, 7, 1, 7}, {0, 1, 0, 0},
  };
  for (const MoveCase& c : cases)
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected)
        << c.current << " -> " << c.target << " by " << c.maxDelta;
}

TEST(Mathf, SmoothStepEasesBetweenTheEnds) {
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 0), 2);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 0.5f), 3);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 1), 4);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 7), 4);
  // Slow near the ends: the first tenth covers far less than a tenth.
  EXPECT_LT(Mathf::SmoothStep(0, 1, 0.1f), 0.05f);
}

TEST(Mathf, SmoothDampSettlesOnTheTargetWithoutPassingIt) {
  float value = 0;
  float velocity = 0;
  float highest = 0;
  for (int frame = 0; frame < 300; ++frame) {
    // Velocity is passed by reference and carries over from frame to frame; resetting it inside
    // the loop would lose the smoothing. The 300 frames make 5 s, many times the 0.3 s smoothing
    // time.
    value = Mathf::SmoothDamp(value, 5, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
    highest = Mathf::Max(highest, value);
  }
  EXPECT_NEAR(value, 5, 1e-3f);
  EXPECT_LE(highest, 5);
  // A paused frame changes nothing.
  float v = 2;
  // A zero time step must return the current value and leave the velocity as it was, with no
  // division by zero.
  EXPECT_EQ(Mathf::SmoothDamp(1, 5, v, 0.3f, 10, 0), 1);
  EXPECT_EQ(v, 2);
}

TEST(Mathf, SmoothDampRespectsMaxSpeed) {
  float velocity = 0;
  const float next = Mathf::SmoothDamp(0, 100, velocity, 0.1f, 2, 0.5f);
  EXPECT_LE(next, 2 * 0.1f + 1e-4f);  // at most maxSpeed * smoothTime of travel is wanted
}

// --- wrapping and angles ----------------------------------------------------------

struct WrapCase {
  float t, length, repeat, pingPong;
};

TEST(Mathf, RepeatWrapsAndPingPongBounces) {
  // PingPong runs there and back over twice the length: 4 with length 3 has turned and come back
  // to 2, while Repeat gives 1. For -1 Repeat counts back from the end to 2.
  const WrapCase cases[] = {
      {0, 3, 0, 0}, {1, 3, 1, 1}, {4, 3, 1, 2}, {6, 3, 0, 0}, {-1, 3, 2, 1}, {7.5f, 3, 1.5f, 1.5f}, {5, 3, 2, 1},
  };
  for (const WrapCase& c : cases) {
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << "Repeat(" << c.t << ")";
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << "PingPong(" << c.t << ")";
  }
}

struct AngleCase {
  float current, target, delta;
};

TEST(Mathf, DeltaAngleTakesTheShortWayRound) {
  // The result lies above -180 and up to 180, so an exact half turn comes out positive; 540 is one
  // full turn plus that half.
  const AngleCase cases[] = {
      {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {-30, 30, 60}, {720, 90, 90}, {90, 90, 0},
  };
  for (const AngleCase& c : cases)
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;
}

TEST(Mathf, AngleHelpersWrapThroughZero) {
  // The result is not wrapped: 350 plus half of the 20 degree gap is 360, not 0.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
  // A step larger than the gap returns the target as given, 10 and not 370.
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 30), 10, 1e-4f);
}

// --- rounding ----------------------------------------------------------------------

struct RoundCase {
  float v;
  int floor, ceil, round;
};

TEST(Mathf, RoundingToIntegers) {
  // Halves round to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2. Floor goes down and not
  // towards zero, so -1.2 gives -2.
  const RoundCase cases[] = {
      {2.4f, 2, 3, 2},   {2.5f, 2, 3, 2},     {3.5f, 3, 4, 4},     {2.6f, 2, 3, 3},
      {-0.5f, -1, 0, 0}, {-2.5f, -3, -2, -2}, {-1.2f, -2, -1, -1}, {7, 7, 7, 7},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(Mathf::FloorToInt(c.v), c.floor) << c.v;
    EXPECT_EQ(Mathf::CeilToInt(c.v), c.ceil) << c.v;
    EXPECT_EQ(Mathf::RoundToInt(c.v), c.round) << c.v;
  }
}

TEST(Mathf, SignClampMinMax) {
  // Zero counts as positive, so Sign never returns 0.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
  EXPECT_EQ(Mathf::Clamp01(0.4f), 0.4f);
  EXPECT_EQ(Mathf::Min(2.0f, -1.0f), -1.0f);
  EXPECT_EQ(Mathf::Max(2, 9), 9);
  EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
  // Mixed int and float arguments take the float form.
  EXPECT_EQ(Mathf::Max(0, -0.5f), 0.0f);
  // This is the line that tells the forms apart: an int version would cut 0.5 down to 0, whereas
  // -0.5 above gives 0 either way.
  EXPECT_EQ(Mathf::Max(0, 0.5f), 0.5f);
  EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
  EXPECT_EQ(Mathf::Abs(-3), 3);
}

}  // namespace
}  // namespace hush
