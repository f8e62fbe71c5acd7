/*
 * Checks the list of draw items that UISystem collects from the canvases. The tests build images,
 * text and groups, collect a list, and compare its order, colours, text, fill and tint with what
 * was set up. A list describes the moment it was collected, so a test collects again after
 * changing anything. Items are checked by index where order or a lone item is meant, and otherwise
 * found by their graphic.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWorld.h"

namespace hush {
namespace {

class DrawListTest : public UIWorld {
 protected:
  std::vector<UIDrawItem> Collect() {
    std::vector<UIDrawItem> items;
    UISystem::CollectDrawItems(items);
    return items;
  }
  // Returns a pointer into the given list, or null when the graphic is not drawn. The pointer is
  // good only while that list lives; with a temporary from Collect, that is until the end of the
  // full expression.
  const UIDrawItem* ItemOf(const std::vector<UIDrawItem>& items, const Graphic& g) {
    for (const UIDrawItem& item : items)
      if (item.graphic == &g) return &item;
    return nullptr;
  }
};

TEST_F(DrawListTest, ItemsComeInDrawOrderAcrossCanvases) {
  // Top is created first but has the higher sorting order, so creation order alone would give the
  // wrong result.
  Canvas& top = MakeCanvas("Top", 1);
  Canvas& hud = MakeCanvas("Hud", 0);
  Image& over = MakeBox("Over", top, {0, 0});
  Image& panel = MakeBox("Panel", hud, {0, 0});
  // As a child of panel, icon is drawn right after it and before panel's next sibling.
  Image& icon = MakeBox("Icon", panel, {0, 0});
  Image& next = MakeBox("Next", hud, {0, 0});
  MakeBox("Gone", hud, {0, 0}).gameObject().SetActive(false);

  const auto items = Collect();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].graphic, &panel);
  EXPECT_EQ(items[1].graphic, &icon);
  EXPECT_EQ(items[2].graphic, &next);
  EXPECT_EQ(items[3].graphic, &over);
  EXPECT_EQ(items[3].sortingOrder, 1);
}

TEST_F(DrawListTest, ColourCarriesAlphaOfEveryGroupAbove) {
  Canvas& canvas = MakeCanvas();
  RectTransform& menu = MakeRect("Menu", canvas, {.size = {400, 400}});
  menu.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  RectTransform& row = MakeRect("Row", menu, {});
  row.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  // The image sits on the same object as the inner group, so that group applies to it as well as
  // the one above: 0.8 * 0.5 * 0.5 = 0.2.
  Image& icon = row.gameObject().AddComponent<Image>();
  icon.color = {1, 0, 0, 0.8f};

  const auto items = Collect();
  const UIDrawItem* item = ItemOf(items, icon);
  ASSERT_NE(item, nullptr);
  EXPECT_FLOAT_EQ(item->color.a, 0.2f);
  EXPECT_FLOAT_EQ(item->color.r, 1);
  EXPECT_FLOAT_EQ(icon.EffectiveAlpha(), 0.2f);

  row.gameObject().GetComponent<CanvasGroup>()->ignoreParentGroups = true;
  // Without the menu's group only the row's own remains: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(ItemOf(Collect(), icon)->color.a, 0.4f);
}

TEST_F(DrawListTest, TextItemHasItsWordsPixelSizeAndAlignment) {
  Screen::SetSize(1920, 1080);
  Canvas& canvas = MakeCanvas();
  Text& score = MakeRect("Score", canvas, {.size = {200, 40}}).gameObject().AddComponent<Text>();
  score.SetText("SCORE: 241");
  score.fontSize = 14;
  score.alignment = TextAnchor::MiddleRight;
  score.bold = true;

  const auto items = Collect();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, UIDrawItem::Kind::Text);
  EXPECT_EQ(items[0].text, "SCORE: 241");
  EXPECT_FLOAT_EQ(items[0].fontSize, 21);  // 14 units at 1.5 pixels per unit
  EXPECT_EQ(items[0].alignment, TextAnchor::MiddleRight);
  EXPECT_TRUE(items[0].bold);
  // The item's rectangle is in pixels: 200 units wide at 1.5 pixels per unit.
  EXPECT_FLOAT_EQ(items[0].rect.width, 300);
  // The text is 60 pixels high around the middle of the screen at 540, so its top edge is 570 from
  // the bottom. Measured from the top, that is 1080 - 570 = 510.
  EXPECT_FLOAT_EQ(items[0].TopLeftRect(1080).y, 1080 - 570.0f);
}

TEST_F(DrawListTest, FilledImageReportsItsFillWithinRange) {
  Canvas& canvas = MakeCanvas();
  Image& meter = MakeBox("Meter", canvas, {0, 0});
  meter.sprite = "textures/meter.png";
  meter.type = Image::Type::Filled;
  meter.fillMethod = Image::FillMethod::Radial360;

  // Pairs of the value written and the value reported: 1.7 is cut to 1 and -0.5 raised to 0.
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {1.7f, 1.0f}, {-0.5f, 0.0f}};
  for (auto [written, shown] : cases) {
    meter.fillAmount = written;  // as a scene or a careless script would
    const auto items = Collect();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].fillAmount, shown) << written;
    EXPECT_EQ(items[0].fillMethod, Image::FillMethod::Radial360);
    EXPECT_EQ(items[0].sprite, "textures/meter.png");
  }
  // The setter limits the stored value itself, while a direct write to the field is limited only
  // in the collected item.
  meter.SetFillAmount(3);
  EXPECT_FLOAT_EQ(meter.fillAmount, 1);
  meter.type = Image::Type::Simple;
  meter.fillAmount = 0.3f;
  EXPECT_FLOAT_EQ(Collect()[0].fillAmount, 1);  // only Filled images are cut
}

TEST_F(DrawListTest, ButtonTintFollowsItsState) {
  Canvas& canvas = MakeCanvas();
  Image& face = MakeBox("Fist", canvas, {0, 0});
  Button& button = face.gameObject().AddComponent<Button>();
  // Each state gets a colour of its own, so a tint shows which state produced it.
  button.colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  button.colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
  button.colors.disabledColor = {0.3f, 0.3f, 0.3f, 0.5f};
  Image& other = MakeBox("Other", canvas, {300, 0});
  // Collects anew on each call, so the tint reflects the state at that moment. The graphic must be
  // in the list, since the result of ItemOf is not checked for null.
  const auto tintOf = [&](const Graphic& g) { return ItemOf(Collect(), g)->tint; };

  EXPECT_EQ(tintOf(face), Color::white());
  MoveTo(0, CENTRE);  // the mouse hovers
  EXPECT_EQ(tintOf(face), button.colors.highlightedColor);
  Down(0, CENTRE);
  EXPECT_EQ(tintOf(face), button.colors.pressedColor);
  EXPECT_EQ(ItemOf(Collect(), face)->DrawColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  Up(0, CENTRE);
  // The mouse is still over the button after the release, so this also shows that the disabled
  // colour wins over the highlighted one.
  button.interactable = false;
  EXPECT_EQ(tintOf(face), button.colors.disabledColor);
  // An image without a button keeps a white tint throughout.
  EXPECT_EQ(tintOf(other), Color::white());
}

}  // namespace
}  // namespace hush
