/*
 * Checks how anchors, pivot, position, size, canvas scale and local scale combine into a rectangle
 * in screen pixels. The fixture starts on the 1280x720 reference screen, where one unit is one
 * pixel, so expected numbers there read as units; tests that call Screen::SetSize show layouts
 * rescaled. Screen rectangles are x, y, width and height from the lower-left corner, with y
 * growing upwards. Elements are measured right after they are built or changed, with no frame
 * stepped in between.
 */
#include <gtest/gtest.h>

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UIWorld.h"

namespace hush {
namespace {

// Compares field by field, so a failure tells which one is off. The failure is reported from
// inside this helper, which is why the table test adds a SCOPED_TRACE with the case's name.
void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// Fields a case leaves out of its layout keep Layout's defaults: anchors and pivot in the centre,
// no offset, 100x100 units.
struct AnchorCase {
  const char* name;
  Layout layout;
  Rect at720;   // pixels on 1280x720 (the reference: one unit per pixel)
  Rect at1080;  // pixels on 1920x1080 (1.5 pixels per unit)
};

class RectTransformTest : public UIWorld {};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceElementsAtBothScreenSizes) {
  // The pivot lands at the anchor point plus position, and the lower-left corner is that minus
  // pivot times size: the top-right case gets x = 1280 - 10 - 100 = 1170. Where the anchors
  // differ, size is added to the span between them, so the bottom bar is 1280 - 40 = 1240 wide.
  const AnchorCase cases[] = {
      {"centred box", {.size = {200, 100}}, {540, 310, 200, 100}, {810, 465, 300, 150}},
      {"bottom-left corner",
       {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {10, 20}, .size = {100, 50}},
       {10, 20, 100, 50},
       {15, 30, 150, 75}},
      {"top-right corner, inset",
       {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-10, -10}, .size = {100, 40}},
       {1170, 670, 100, 40},
       {1755, 1005, 150, 60}},
      {"bottom bar stretched across, 20 units margin",
       {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {-40, 60}},
       {20, 0, 1240, 60},
       {30, 0, 1860, 90}},
      {"pivot at the left edge, moved right",
       {.pivot = {0, 0.5f}, .position = {100, 0}, .size = {200, 20}},
       {740, 350, 200, 20},
       {1110, 525, 300, 30}},
  };
  Canvas& canvas = MakeCanvas();
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& rt = MakeRect(c.name, canvas, c.layout);
    // Has to be set again for each case, since the pass before left the screen at 1920x1080.
    Screen::SetSize(1280, 720);
    ExpectRect(rt.ScreenRect(), c.at720);
    Screen::SetSize(1920, 1080);
    ExpectRect(rt.ScreenRect(), c.at1080);
  }
}

TEST_F(RectTransformTest, CanvasScaleBlendsWidthAndHeightOnAWideScreen) {
  Canvas& canvas = MakeCanvas();
  Screen::SetSize(2560, 720);  // twice as wide as the reference, as tall
  // The blend is geometric: a width ratio of 2 and a height ratio of 1 meet halfway at the square
  // root of 2, where a plain average would give 1.5.
  const std::pair<float, float> cases[] = {{0.0f, 2.0f}, {1.0f, 1.0f}, {0.5f, 1.41421f}};
  for (auto [match, scale] : cases) {
    canvas.matchWidthOrHeight = match;
    EXPECT_NEAR(canvas.scaleFactor(), scale, 1e-4f) << "match " << match;
    EXPECT_NEAR(canvas.size().x * canvas.scaleFactor(), 2560, 0.01f);
  }
  canvas.uiScaleMode = Canvas::ScaleMode::ConstantPixelSize;
  canvas.constantScaleFactor = 1;
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1);
}

TEST_F(RectTransformTest, ChildIsLaidOutInsideItsParent) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel =
      MakeRect("Panel", canvas,
               {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {100, 100}, .size = {400, 200}});
  RectTransform& close =
      MakeRect("Close", panel, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = {50, 50}});
  // The panel's top-right corner is at (500, 300), and Close hangs from it by its own top-right
  // pivot, so it starts at 500 - 50 and 300 - 50.
  ExpectRect(close.ScreenRect(), {450, 250, 50, 50});
  ExpectRect(close.rect(), {-50, -50, 50, 50});  // around its own pivot

  Screen::SetSize(1920, 1080);
  ExpectRect(close.ScreenRect(), {675, 375, 75, 75});
}

TEST_F(RectTransformTest, ObjectWithoutRectTransformPassesItsParentsRectangleThrough) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect("Panel", canvas, {.position = {100, 0}, .size = {400, 200}});
  GameObject& group = Make("Group", {}, &panel.transform());
  RectTransform& child = MakeRect("Child", group.transform(),
                                  {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {10, 10}});
  // The panel's lower-left corner: 640 + 100 - 200 = 540 and 360 - 100 = 260.
  ExpectRect(child.ScreenRect(), {540, 260, 10, 10});
}

TEST_F(RectTransformTest, LocalScalePopsTheElementAboutItsPivot) {
  Canvas& canvas = MakeCanvas();
  RectTransform& popup = MakeRect("Popup", canvas, {.size = {200, 100}});
  RectTransform& label =
      MakeRect("Label", popup, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {10, 10}});
  popup.transform().SetLocalScale({2, 2, 1});
  // Doubling about the centred pivot moves the left edge from 540 to 640 - 200 = 440 and the
  // bottom from 310 to 260.
  ExpectRect(popup.ScreenRect(), {440, 260, 400, 200});
  ExpectRect(label.ScreenRect(), {440, 260, 20, 20});  // children grow with it
}

TEST_F(RectTransformTest, OffsetsSetTheEdgesOfAStretchedElement) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rt = MakeRect("Inset", canvas, {});
  rt.StretchToParent();
  rt.SetOffsetMin({10, 20});
  rt.SetOffsetMax({-30, -40});
  ExpectRect(rt.ScreenRect(), {10, 20, 1240, 660});
  EXPECT_FLOAT_EQ(rt.offsetMin().x, 10);
  EXPECT_FLOAT_EQ(rt.offsetMax().y, -40);

  // The anchors still span the full 1280 units, so a width of 300 needs a sizeDelta.x of 300 -
  // 1280 = -980.
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_NEAR(rt.ScreenRect().width, 300, 0.01f);
}

TEST_F(RectTransformTest, PivotScreenPositionRoundTripsThroughScaledParents) {
  Screen::SetSize(1920, 1080);
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect("Panel", canvas, {.position = {-200, 50}, .size = {300, 300}});
  panel.transform().SetLocalScale({0.5f, 0.5f, 1});
  RectTransform& icon = MakeRect("Icon", panel, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .size = {40, 40}});

  icon.SetPivotScreenPosition({300, 200});
  // Forces a layout pass before reading back, so the position must survive being laid out and not
  // merely being stored.
  LayoutRebuilder::ForceRebuildLayoutImmediate(icon);
  const Vector2 pivot = icon.PivotScreenPosition();
  EXPECT_NEAR(pivot.x, 300, 0.01f);
  EXPECT_NEAR(pivot.y, 200, 0.01f);
  ExpectRect(icon.ScreenRect(), {285, 185, 30, 30});  // 40 units * 1.5 * 0.5
}

TEST_F(RectTransformTest, TopLeftRectangleIsMeasuredDownFromTheTop) {
  const Rect bottomLeft{10, 20, 100, 50};
  // The far edge becomes the new origin: 720 - 20 - 50 = 650.
  ExpectRect(bottomLeft.FlippedY(720), {10, 650, 100, 50});
  EXPECT_EQ(Screen::FromTopLeft({5, 0}), (Vector2{5, 720}));
}

}  // namespace
}  // namespace hush
