/*
 * Checks each easing shape at its ends, at its middle and outside its range, then tests the
 * properties that whole families share. One table holds a row per kind, and the loops over it give
 * every kind the same basic checks. The family tests list their kinds by hand, so a new kind is
 * covered there only if it is added to the lists.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Easing.h"

namespace hush {
namespace {

// Scene files store these numbers.
static_assert(static_cast<int>(EaseType::Linear) == 0 && static_cast<int>(EaseType::CubicIn) == 1 &&
              static_cast<int>(EaseType::CubicOut) == 2 && static_cast<int>(EaseType::BounceIn) == 3 &&
              static_cast<int>(EaseType::BounceOut) == 4 && static_cast<int>(EaseType::ElasticIn) == 5 &&
              static_cast<int>(EaseType::ElasticOut) == 6);

struct EaseCase {
  EaseType type;
  const char* name;
  // May lie outside 0 to 1: the elastic and back kinds overshoot.
  float atHalf;  // the standard value at t = 0.5
};

// Each out value is 1 minus its in value, such as 0.765625 = 1 - 0.234375, and the in-out kinds
// meet at 0.5.
const EaseCase kCases[] = {
    {EaseType::Linear, "Linear", 0.5f},
    {EaseType::CubicIn, "CubicIn", 0.125f},
    {EaseType::CubicOut, "CubicOut", 0.875f},
    {EaseType::BounceIn, "BounceIn", 0.234375f},
    {EaseType::BounceOut, "BounceOut", 0.765625f},
    {EaseType::ElasticIn, "ElasticIn", -0.015625f},
    {EaseType::ElasticOut, "ElasticOut", 1.015625f},
    {EaseType::CubicInOut, "CubicInOut", 0.5f},
    {EaseType::BounceInOut, "BounceInOut", 0.5f},
    {EaseType::ElasticInOut, "ElasticInOut", 0.5f},
    {EaseType::QuartIn, "QuartIn", 0.0625f},
    {EaseType::QuartOut, "QuartOut", 0.9375f},
    {EaseType::SineIn, "SineIn", 1 - std::sqrt(0.5f)},
    {EaseType::SineOut, "SineOut", std::sqrt(0.5f)},
    {EaseType::QuadIn, "QuadIn", 0.25f},
    {EaseType::QuadOut, "QuadOut", 0.75f},
    {EaseType::QuadInOut, "QuadInOut", 0.5f},
    {EaseType::QuartInOut, "QuartInOut", 0.5f},
    {EaseType::SineInOut, "SineInOut", 0.5f},
    {EaseType::ExpoIn, "ExpoIn", 1.0f / 32},
    {EaseType::ExpoOut, "ExpoOut", 1 - 1.0f / 32},
    {EaseType::BackIn, "BackIn", -0.0876975f},
    {EaseType::BackOut, "BackOut", 1.0876975f},
};

// Adding a kind and raising the count fails here until the table has a row for it too.
TEST(Easing, TheTableCoversEveryKind) { EXPECT_EQ(std::size(kCases), static_cast<size_t>(EASE_TYPE_COUNT)); }

TEST(Easing, EveryKindStartsAtZeroAndEndsAtOne) {
  for (const EaseCase& c : kCases) {
    // Exact equality on purpose: an eased move must begin and finish precisely on its end values,
    // with no rounding left over.
    EXPECT_EQ(Ease(c.type, 0), 0) << c.name;
    EXPECT_EQ(Ease(c.type, 1), 1) << c.name;
  }
}

TEST(Easing, EveryKindHasItsStandardValueHalfway) {
  for (const EaseCase& c : kCases) EXPECT_NEAR(Ease(c.type, 0.5f), c.atHalf, 1e-5f) << c.name;
}

TEST(Easing, ProgressOutsideZeroToOneIsClamped) {
  for (const EaseCase& c : kCases) {
    // Clamping applies to the progress going in, not to the result, so overshooting kinds can
    // still leave the range on the way.
    EXPECT_EQ(Ease(c.type, -0.5f), 0) << c.name;
    EXPECT_EQ(Ease(c.type, 1.5f), 1) << c.name;
  }
}

// An "out" shape is its "in" shape played backwards and upside down.
TEST(Easing, OutMirrorsIn) {
  // The in shape comes first in each pair. For QuadIn at 0.05 the value is 0.0025, and QuadOut at
  // 0.95 is 0.9975.
  const EaseType pairs[][2] = {
      {EaseType::CubicIn, EaseType::CubicOut},     {EaseType::BounceIn, EaseType::BounceOut},
      {EaseType::ElasticIn, EaseType::ElasticOut}, {EaseType::QuartIn, EaseType::QuartOut},
      {EaseType::SineIn, EaseType::SineOut},       {EaseType::QuadIn, EaseType::QuadOut},
      {EaseType::ExpoIn, EaseType::ExpoOut},       {EaseType::BackIn, EaseType::BackOut},
  };
  for (const auto& p : pairs)
    for (float t = 0.05f; t < 1; t += 0.1f)
      EXPECT_NEAR(Ease(p[0], t), 1 - Ease(p[1], 1 - t), 1e-5f) << static_cast<int>(p[0]) << " at " << t;
}

// In-out shapes are point-symmetric about the middle.
TEST(Easing, InOutIsSymmetricAboutTheMiddle) {
  // Half the range is enough for t, because each check also evaluates the mirrored point 1 - t.
  const EaseType kinds[] = {EaseType::CubicInOut, EaseType::BounceInOut, EaseType::ElasticInOut,
                            EaseType::QuadInOut,  EaseType::QuartInOut,  EaseType::SineInOut};
  for (EaseType k : kinds)
    for (float t = 0.05f; t < 0.5f; t += 0.1f)
      EXPECT_NEAR(Ease(k, t), 1 - Ease(k, 1 - t), 1e-5f) << static_cast<int>(k) << " at " << t;
}

TEST(Easing, PowerAndSineKindsNeverGoBackwards) {
  // Elastic, bounce and back kinds do not belong here, since they turn round on the way.
  const EaseType kinds[] = {EaseType::Linear,  EaseType::CubicIn,  EaseType::CubicOut, EaseType::CubicInOut,
                            EaseType::QuartIn, EaseType::QuartOut, EaseType::SineIn,   EaseType::SineOut};
  for (EaseType k : kinds) {
    float last = 0;
    // Counting in whole steps makes the last sample exactly 1, which adding up 0.01 would not
    // ensure.
    for (int i = 1; i <= 100; ++i) {
      const float v = Ease(k, i / 100.0f);
      EXPECT_GE(v, last) << static_cast<int>(k) << " at " << i;
      last = v;
    }
  }
}

// A bounce reverses direction but must not leave the range, unlike the elastic kinds. Both ends
// are among the 201 samples.
TEST(Easing, BounceStaysInsideZeroToOne) {
  for (EaseType k : {EaseType::BounceIn, EaseType::BounceOut, EaseType::BounceInOut})
    for (int i = 0; i <= 200; ++i) {
      const float v = Ease(k, i / 200.0f);
      EXPECT_GE(v, 0) << static_cast<int>(k);
      EXPECT_LE(v, 1) << static_cast<int>(k);
    }
}

// Since scene files hold plain numbers, one that matches no kind can reach Ease; it falls back to
// the unshaped progress.
TEST(Easing, AnUnknownStoredValueEasesLinearly) { EXPECT_FLOAT_EQ(Ease(static_cast<EaseType>(99), 0.3f), 0.3f); }

}  // namespace
}  // namespace hush
