/*
 * Builds small canvases around the centre of a 1280x720 screen and asks UISystem::RaycastAll which
 * graphics lie under a point. Most checks read just the first hit through Topmost, then change one
 * property, such as a sorting order or raycastTarget, and ask again. No pointer events are sent
 * and no frame is stepped, so a change has to show in the very next query.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWorld.h"

namespace hush {
namespace {

class HitTestTest : public UIWorld {
 protected:
  // Relies on RaycastAll listing the frontmost graphic first; an empty list becomes nullptr, so a
  // miss compares like a hit.
  const Graphic* Topmost(Vector2 p) {
    auto hits = UISystem::RaycastAll(p);
    return hits.empty() ? nullptr : hits.front();
  }
};

TEST_F(HitTestTest, LaterSiblingsAndChildrenAreOnTop) {
  Canvas& canvas = MakeCanvas();
  Image& back = MakeBox("Back", canvas, {0, 0}, {300, 300});
  Image& front = MakeBox("Front", canvas, {100, 0}, {100, 100});
  Image& badge = MakeBox("Badge", back, {0, 0}, {20, 20});  // child of the one below
  Image& flag = MakeBox("Flag", back, {100, 0}, {20, 20});  // under the later sibling

  EXPECT_EQ(Topmost(CENTRE + Vector2{120, 0}), &front);
  EXPECT_EQ(Topmost(CENTRE), &badge);                    // a child draws over its parent
  EXPECT_EQ(Topmost(CENTRE + Vector2{100, 0}), &front);  // and under its parent's later siblings
  EXPECT_EQ(Topmost(CENTRE + Vector2{-100, 0}), &back);
  EXPECT_EQ(Topmost({5, 5}), nullptr);

  // The full list pins the order behind the first hit: Front spans x 690..790, Flag 730..750 and
  // Back 490..790, so x 740 lies in all three.
  const auto all = UISystem::RaycastAll(CENTRE + Vector2{100, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], &front);
  EXPECT_EQ(all[1], &flag);
  EXPECT_EQ(all[2], &back);
}

TEST_F(HitTestTest, HigherSortingOrderCanvasWinsWhateverItsPlace) {
  // Popups is made before Hud, so creation order alone would put it underneath; its higher
  // sortingOrder is what lifts it.
  Canvas& popups = MakeCanvas("Popups", 5);
  Canvas& hud = MakeCanvas("Hud", 0);
  Image& popup = MakeBox("Popup", popups, {0, 0});
  MakeBox("HudBox", hud, {0, 0});
  EXPECT_EQ(Topmost(CENTRE), &popup);

  popups.sortingOrder = -1;
  EXPECT_NE(Topmost(CENTRE), &popup);
}

TEST_F(HitTestTest, NonTargetsInactiveAndDisabledGraphicsAreNotHit) {
  Canvas& canvas = MakeCanvas();
  Image& below = MakeBox("Below", canvas, {0, 0}, {200, 200});
  // The later siblings would cover Below at the centre if they counted, so getting Below shows
  // that all four are skipped.
  Image& decoration = MakeBox("Decoration", canvas, {0, 0});
  decoration.raycastTarget = false;
  Image& hidden = MakeBox("Hidden", canvas, {0, 0});
  hidden.gameObject().SetActive(false);
  Image& off = MakeBox("Off", canvas, {0, 0});
  off.SetEnabled(false);
  Text& label = MakeRect("Label", canvas, {}).gameObject().AddComponent<Text>();  // labels let pointers through

  EXPECT_EQ(Topmost(CENTRE), &below);
  label.raycastTarget = true;
  EXPECT_EQ(Topmost(CENTRE), &label);
}

TEST_F(HitTestTest, GraphicsOutsideAnyCanvasAreNotHit) {
  GameObject& loose = Make("Loose");
  loose.AddComponent<RectTransform>();
  loose.AddComponent<Image>();
  EXPECT_TRUE(UISystem::RaycastAll(CENTRE).empty());
}

TEST_F(HitTestTest, CanvasGroupThatDoesNotBlockLetsPointersThroughItsBranch) {
  Canvas& canvas = MakeCanvas();
  Image& below = MakeBox("Below", canvas, {0, 0}, {200, 200});
  RectTransform& overlay = MakeRect("Overlay", canvas, {.size = {200, 200}});
  Image& veil = overlay.gameObject().AddComponent<Image>();
  Image& inner = MakeBox("Inner", overlay, {0, 0});
  CanvasGroup& group = overlay.gameObject().AddComponent<CanvasGroup>();

  EXPECT_EQ(Topmost(CENTRE), &inner);
  group.blocksRaycasts = false;
  EXPECT_EQ(Topmost(CENTRE), &below);
  group.SetEnabled(false);  // a disabled group has no say
  EXPECT_EQ(Topmost(CENTRE), &inner);
  // This point is beyond Inner, which reaches 50 units from the centre, but within Veil, which
  // reaches 100.
  EXPECT_EQ(Topmost(CENTRE + Vector2{80, 80}), &veil);
}

}  // namespace
}  // namespace hush
