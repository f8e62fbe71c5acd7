// The pause menu is sized by the screen and the player's scale, never wider than the screen.
#include <gtest/gtest.h>

#include "app/desktop/PauseMenu.h"

namespace hush {
namespace {

TEST(PauseMenuLayout, FollowsTheScreenAndTheScaleAndFitsOnAPhone) {
  // The upright phone, 390 by 844, is the tight case, above all at scale 2, where the wish for a
  // larger menu meets the narrow screen.
  struct Case {
    float width, height, scale;
  } const cases[] = {{1280, 720, 1}, {2560, 1440, 1}, {640, 360, 1}, {390, 844, 1}, {1280, 720, 2}, {390, 844, 2}};
  const PauseMenu::Layout desk = PauseMenu::LayoutFor(1280, 720, 1);
  EXPECT_FLOAT_EQ(desk.width, 420);
  EXPECT_FLOAT_EQ(desk.textScale, 1);
  EXPECT_FLOAT_EQ(PauseMenu::LayoutFor(2560, 1440, 1).width, 840) << "twice the screen, twice the panel";
  EXPECT_GT(PauseMenu::LayoutFor(1280, 720, 1.5f).textScale, 1.4f);
  for (const Case& c : cases) {
    const PauseMenu::Layout l = PauseMenu::LayoutFor(c.width, c.height, c.scale);
    EXPECT_LE(l.width, c.width * 0.95f + 0.01f) << c.width << "x" << c.height;
    // Text of 20 units must come out at 14 or more, so the scale may not drop below 0.7.
    EXPECT_GE(l.textScale * 20, 14) << "menu text stays readable at " << c.width << "x" << c.height;
    // 420 is the panel width that goes with text scale 1, so a panel of 370 allows about 0.88.
    EXPECT_LE(l.textScale, l.width / 420 + 1e-4f) << "the text fits the panel";
  }
}

}  // namespace
}  // namespace hush
