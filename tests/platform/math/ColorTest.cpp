/*
 * Checks colour construction, fading and arithmetic, with alpha treated like the other three
 * channels throughout.
 */
#include <gtest/gtest.h>

#include "platform/math/Color.h"

namespace hush {
namespace {

TEST(Color, ThreeComponentsAreOpaque) {
  const Color c{0.2f, 0.4f, 0.6f};
  EXPECT_EQ(c.a, 1);
  EXPECT_EQ(Color{}, Color::black());
  EXPECT_EQ(Color::clear().a, 0);
  EXPECT_EQ(Color::red().WithAlpha(0.5f), (Color{1, 0, 0, 0.5f}));
}

TEST(Color, LerpFadesAndClamps) {
  const Color mid = Color::Lerp(Color::black(), Color::white(), 0.25f);
  EXPECT_FLOAT_EQ(mid.r, 0.25f);
  EXPECT_FLOAT_EQ(mid.a, 1);
  // A t of 4 is clamped to 1, so the fade stops exactly at the end colour.
  EXPECT_EQ(Color::Lerp(Color::white(), Color::clear(), 4), Color::clear());
  EXPECT_FLOAT_EQ(Color::LerpUnclamped(Color::black(), Color::white(), 2).g, 2);
}

TEST(Color, TintAndAdd) {
  EXPECT_EQ(Color::white() * Color::red(), Color::red());
  // Sums are not clamped: alpha goes to 1 + 1 = 2.
  EXPECT_EQ(Color::red() + Color::green(), (Color{1, 1, 0, 2}));
  EXPECT_EQ(Color::white() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(0.5f * Color::white(), Color::white() * 0.5f);
}

}  // namespace
}  // namespace hush
