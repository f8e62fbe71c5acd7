/*
 * Pins down how a curve turns its keys into values between, at and beyond them. Curves built from
 * CurvePoints are sorted by time and given smooth tangents, while those built from Keyframe lists
 * keep the tangents they are given, where zero means flat. The expected numbers follow from cubic
 * interpolation between neighbouring keys, so many can be checked by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Mathf.h"

namespace hush {
namespace {

// Largest value a curve reaches on [t0, t1], sampled finely.
float Highest(const AnimationCurve& c, float t0, float t1) {
  // Both ends are sampled as well, so a maximum lying on t0 or t1 is not missed.
  float best = c.Evaluate(t0);
  for (int i = 1; i <= 1000; ++i) best = Mathf::Max(best, c.Evaluate(t0 + (t1 - t0) * i / 1000.0f));
  return best;
}

TEST(AnimationCurve, WithoutKeysEvaluatesToZero) {
  const AnimationCurve empty;
  for (float t : {-1.0f, 0.0f, 0.5f, 100.0f}) EXPECT_EQ(empty.Evaluate(t), 0) << t;
  EXPECT_EQ(AnimationCurve(CurvePoints{}).Evaluate(1), 0);
}

TEST(AnimationCurve, OneKeyIsConstant) {
  const AnimationCurve c(CurvePoints{{2, 7}});
  for (float t : {-5.0f, 2.0f, 9.0f}) EXPECT_EQ(c.Evaluate(t), 7) << t;
  EXPECT_EQ(AnimationCurve::Constant(3).Evaluate(42), 3);
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideItsKeys) {
  // The arguments are start time, start value, end time, end value: 10 at time 1 up to 30 at time
  // 3.
  const AnimationCurve c = AnimationCurve::Linear(1, 10, 3, 30);
  EXPECT_EQ(c.Evaluate(-100), 10);
  EXPECT_EQ(c.Evaluate(1), 10);
  EXPECT_EQ(c.Evaluate(3), 30);
  EXPECT_EQ(c.Evaluate(1e6f), 30);
}

TEST(AnimationCurve, LinearIsAStraightLine) {
  const AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 10);
  for (float t : {0.25f, 0.5f, 1.0f, 1.7f}) EXPECT_NEAR(c.Evaluate(t), 5 * t, 1e-5f) << t;
  EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 9).Length(), 1);  // no span, no division by zero
}

TEST(AnimationCurve, EaseInOutStartsAndEndsFlat) {
  const AnimationCurve c = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6f);
  // With flat ends the curve is 3t^2 - 2t^3, which gives 0.028 at 0.1 and 0.972 at 0.9.
  EXPECT_LT(c.Evaluate(0.1f), 0.05f);
  EXPECT_GT(c.Evaluate(0.9f), 0.95f);
}

TEST(AnimationCurve, PassesThroughEveryKey) {
  // Uneven spacing, a dip and a repeated value, so that no key is hit only by luck of a regular
  // shape.
  const CurvePoints points{{0, 1}, {0.4f, 3}, {1, -2}, {1.5f, -2}, {3, 5}};
  const AnimationCurve c(points);
  for (const auto& [time, value] : points) EXPECT_FLOAT_EQ(c.Evaluate(time), value) << "t=" << time;
}

TEST(AnimationCurve, SceneCurvesAreSortedAndSmooth) {
  const AnimationCurve c(CurvePoints{{2, 3}, {0, 0}, {1, 1}});  // out of order in the file
  ASSERT_EQ(c.Length(), 3);
  EXPECT_EQ(c.keys[0].time, 0);
  EXPECT_EQ(c.keys[2].time, 2);
  // Smooth through the middle key: the slope just before matches just after.
  const float h = 1e-3f;
  const float before = (c.Evaluate(1) - c.Evaluate(1 - h)) / h;
  const float after = (c.Evaluate(1 + h) - c.Evaluate(1)) / h;
  EXPECT_NEAR(before, after, 0.02f);
  EXPECT_NEAR(before, 1.5f, 0.02f);  // neighbour to neighbour: 3 over 2 seconds
}

TEST(AnimationCurve, SmoothCurvesDoNotBulgePastAPeak) {
  const AnimationCurve c(CurvePoints{{0, 0}, {1, 1}, {2, 0.5f}, {3, 0.5f}, {4, 2}});
  // The neighbours of the key at 1 would give it a slope of (0.5 - 0) / 2 = 0.25 and carry the
  // curve above 1; the tangent at a peak has to be flat.
  EXPECT_LE(Highest(c, 0, 2), 1.0f);
  EXPECT_GE(c.Evaluate(2.5f), 0.5f - 1e-6f);  // the flat stretch does not dip either
  EXPECT_LE(c.Evaluate(2.5f), 0.5f + 1e-6f);
}

TEST(AnimationCurve, TwoSceneKeysMakeAStraightLine) {
  const AnimationCurve c(CurvePoints{{0, 2}, {4, 10}});
  EXPECT_NEAR(c.Evaluate(1), 4, 1e-5f);
  EXPECT_NEAR(c.Evaluate(3), 8, 1e-5f);
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
  // Same ends, steep start: the value rises early.
  const AnimationCurve flat(std::vector<Keyframe>{{0, 0}, {1, 1}});
  // The fourth field is the outgoing tangent. At 0.25 it adds 4 * 0.25 * 0.75^2 = 0.56 to the flat
  // curve's 0.16.
  const AnimationCurve steep(std::vector<Keyframe>{{0, 0, 0, 4}, {1, 1}});
  EXPECT_GT(steep.Evaluate(0.25f), flat.Evaluate(0.25f) + 0.3f);
  // An infinite tangent is a step.
  const AnimationCurve step(std::vector<Keyframe>{{0, 1, 0, Mathf::Infinity}, {1, 5}});
  // The left key's value holds right up to the next key, where it jumps.
  EXPECT_EQ(step.Evaluate(0.99f), 1);
  EXPECT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesDuplicates) {
  AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 2);
  // Returns the index at which the key landed, or -1 when that time is taken; the refused 9 leaves
  // the value at 5.
  EXPECT_EQ(c.AddKey(1, 5), 1);
  EXPECT_EQ(c.AddKey(-1, 3), 0);
  EXPECT_EQ(c.AddKey(1, 9), -1);
  ASSERT_EQ(c.Length(), 4);
  for (int i = 1; i < c.Length(); ++i) EXPECT_LT(c.keys[i - 1].time, c.keys[i].time);
  EXPECT_FLOAT_EQ(c.Evaluate(1), 5);
  EXPECT_FLOAT_EQ(c.Evaluate(-5), 3);
  c.RemoveKey(0);
  c.RemoveKey(99);  // out of range: ignored
  // With the key at -1 gone, the first key is (0, 0) again and its value holds before it.
  EXPECT_FLOAT_EQ(c.Evaluate(-5), 0);
}

TEST(AnimationCurve, SmoothTangentsRecomputesEveryKey) {
  AnimationCurve c(std::vector<Keyframe>{{0, 0}, {1, 1}, {2, 2}});
  // Flat tangents give 3 * 0.0625 - 2 * 0.0156 = 0.156 here; once recomputed, all slopes are 1 and
  // the keys lie on one line.
  EXPECT_LT(c.Evaluate(0.25f), 0.2f);  // flat tangents sag at first
  c.SmoothTangents();
  for (float t : {0.25f, 0.5f, 1.5f}) EXPECT_NEAR(c.Evaluate(t), t, 1e-5f) << t;
}

}  // namespace
}  // namespace hush
