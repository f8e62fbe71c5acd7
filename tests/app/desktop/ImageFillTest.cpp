// Filled images: how much of its rectangle a meter or a radial cooldown shows.
#include <gtest/gtest.h>

#include <cmath>

#include "app/desktop/ImageFill.h"

namespace hush {
namespace {

constexpr Rect BOX{100, 50, 200, 100};

TEST(ImageFill, LinearFillGrowsFromItsOrigin) {
  const struct {
    Image::FillMethod method;
    int origin;
    float amount;
    Rect expected;
  } cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.25f, {100, 50, 50, 100}},  // from the left
      {Image::FillMethod::Horizontal, 1, 0.25f, {250, 50, 50, 100}},  // from the right
      {Image::FillMethod::Vertical, 0, 0.5f, {100, 50, 200, 50}},     // from the bottom
      {Image::FillMethod::Vertical, 1, 0.5f, {100, 100, 200, 50}},    // from the top
      {Image::FillMethod::Horizontal, 0, 1.7f, BOX},                  // never more than all of it
      {Image::FillMethod::Horizontal, 0, -1, {100, 50, 0, 100}},
  };
  for (const auto& c : cases) {
    const Rect shown = ImageFill::Linear(BOX, c.method, c.origin, c.amount);
    EXPECT_EQ(shown, c.expected) << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount "
                                 << c.amount;
  }
}

TEST(ImageFill, RadialFillStartsAtItsOriginAndTurnsItsWay) {
  const Vector2 centre = BOX.center();
  const struct {
    int origin;
    bool clockwise;
    float amount;
    Vector2 start, end;
  } cases[] = {
      {0, true, 0.25f, {200, 50}, {100, 100}},   // bottom, clockwise a quarter: to the left edge
      {0, false, 0.25f, {200, 50}, {300, 100}},  // bottom, the other way: to the right edge
      {2, true, 0.5f, {200, 150}, {200, 50}},    // top, half way round: the bottom
      {1, true, 0.25f, {300, 100}, {200, 50}},   // right, a quarter clockwise: the bottom
  };
  for (const auto& c : cases) {
    const std::vector<Vector2> fan = ImageFill::Radial(BOX, c.origin, c.clockwise, c.amount);
    ASSERT_GE(fan.size(), 3u);
    EXPECT_EQ(fan.front(), centre);
    EXPECT_NEAR(Vector2::Distance(fan[1], c.start), 0, 1e-3f) << "origin " << c.origin;
    EXPECT_NEAR(Vector2::Distance(fan.back(), c.end), 0, 1e-3f) << "origin " << c.origin << " cw " << c.clockwise;
  }
}

TEST(ImageFill, FullRadialFillCoversTheWholeRectangle) {
  const std::vector<Vector2> fan = ImageFill::Radial(BOX, 0, true, 1);
  double area = 0;  // the fan's triangles, centre first
  for (size_t i = 1; i + 1 < fan.size(); ++i)
    area += std::fabs(Vector2::Cross(fan[i] - fan[0], fan[i + 1] - fan[0])) / 2;
  EXPECT_NEAR(area, BOX.width * BOX.height, 1e-2);
  for (const Vector2 p : fan) EXPECT_TRUE(BOX.Contains(p));
}

TEST(ImageFill, EmptyRadialFillShowsNothing) {
  EXPECT_TRUE(ImageFill::Radial(BOX, 0, true, 0).empty());
  EXPECT_TRUE(ImageFill::Radial({0, 0, 0, 10}, 0, true, 1).empty());
}

}  // namespace
}  // namespace hush
