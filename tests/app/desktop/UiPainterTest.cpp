// The UI draw list through Dear ImGui: text placed by its alignment and
// wrapped in its box, filled images showing only their part.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>

#include "app/desktop/UiFonts.h"
#include "app/desktop/UiPainter.h"

namespace hush {
namespace {

// UI rectangles count y from the bottom and ImGui from the top, so a height y in the UI is
// SCREEN_H - y in the draw list.
constexpr float SCREEN_H = 720;

class UiPainterTest : public ::testing::Test {
 protected:
  // The order matters: the fonts need a context to load into, the atlas can be built only once
  // they are in it, and NewFrame needs a built atlas and a display size. The null IniFilename
  // keeps ImGui from reading or writing a settings file.
  UiPainterTest() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1280, SCREEN_H);
    io.DeltaTime = 1.0f / 60;
    fonts = UiFonts::Load();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);  // builds the atlas; no GPU needed to measure
    // The frame stays open for the whole test, so that draw lists can be filled; the destructor
    // closes it.
    ImGui::NewFrame();
  }
  ~UiPainterTest() override {
    // EndFrame rather than Render, as the tests read the lists directly and need no finished draw
    // data.
    ImGui::EndFrame();
    ImGui::DestroyContext();
  }
  // The box the vertices added since `first` span, in ImGui's top-left pixels.
  static Rect Span(const ImDrawList& list, int first) {
    // Starts inside out so that the first vertex sets all four limits; if none was added, the box
    // stays inverted and the checks fail.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = first; i < list.VtxBuffer.Size; ++i) {
      x0 = std::min(x0, list.VtxBuffer[i].pos.x);
      y0 = std::min(y0, list.VtxBuffer[i].pos.y);
      x1 = std::max(x1, list.VtxBuffer[i].pos.x);
      y1 = std::max(y1, list.VtxBuffer[i].pos.y);
    }
    return Rect::MinMax({x0, y0}, {x1, y1});
  }
  // The wrap width of 0 turns wrapping off, so this is the length of the text on one line.
  float Width(std::string_view text, float size) const {
    return fonts.regular->CalcTextSizeA(size, 1e9f, 0, text.data(), text.data() + text.size()).x;
  }
  UiFonts fonts;
};

TEST_F(UiPainterTest, TheRealFontIsLoaded) {
  ASSERT_NE(fonts.regular, nullptr);
  EXPECT_FALSE(UiFonts::Find("DejaVuSans.ttf").empty());
  EXPECT_FLOAT_EQ(fonts.regular->FontSize, UiFonts::RASTER_SIZE);
  // A bold face that merely fell back to the regular one would be the same pointer.
  EXPECT_NE(fonts.bold, fonts.regular);
}

TEST_F(UiPainterTest, TextSitsWhereItsAlignmentSays) {
  // Its right edge is at 500 and its bottom at 300. A line is as high as the font size, so centred
  // text starts at 200 + (100 - 24) / 2 = 238 and bottom text at 276.
  const Rect box{100, 200, 400, 100};  // top-left pixels
  const float size = 24;
  const float w = Width("SCORE: 120", size);
  const struct {
    TextAnchor anchor;
    float x, y;
  } cases[] = {
      {TextAnchor::UpperLeft, 100, 200},
      {TextAnchor::MiddleCenter, 100 + (400 - w) / 2, 200 + (100 - size) / 2},
      {TextAnchor::LowerRight, 500 - w, 300 - size},
      {TextAnchor::UpperRight, 500 - w, 200},
  };
  for (const auto& c : cases) {
    const auto lines = UiPainter::LayoutText(*fonts.regular, size, "SCORE: 120", box, c.anchor);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x, c.x, 0.01f) << static_cast<int>(c.anchor);
    EXPECT_NEAR(lines[0].y, c.y, 0.01f) << static_cast<int>(c.anchor);
  }
}

TEST_F(UiPainterTest, LongTextWrapsAtWordsInsideItsBox) {
  const std::string text = "0/12 neighbors are calmed down and the building is finally quiet";
  const Rect box{0, 0, 180, 300};
  const auto lines = UiPainter::LayoutText(*fonts.regular, 20, text, box, TextAnchor::UpperLeft);
  // Makes sure that the text really was broken; on a single line the checks below would say
  // little.
  ASSERT_GT(lines.size(), 2u);
  std::string joined;
  for (const auto& line : lines) {
    EXPECT_LE(Width(line.text, 20), box.width + 0.5f) << line.text;
    EXPECT_NE(line.text.front(), ' ');
    // One space is put back at each break, so the comparison also proves that a break swallows
    // exactly one.
    joined += (joined.empty() ? "" : " ") + std::string(line.text);
  }
  EXPECT_EQ(joined, text);  // nothing lost at the breaks
  // Both words fit easily into 180 pixels, so only the newline can split them.
  EXPECT_EQ(UiPainter::LayoutText(*fonts.regular, 20, "one\ntwo", box, TextAnchor::UpperLeft).size(), 2u);
}

TEST_F(UiPainterTest, AHalfFilledMeterShowsItsLeftHalf) {
  UIDrawItem meter;
  meter.kind = UIDrawItem::Kind::Image;
  // Spans x 480 to 800, so half of it ends at 640. Its top is at 690 from the bottom, which is 30
  // from the top.
  meter.rect = {480, 670, 320, 20};  // bottom-left pixels
  meter.color = Color::red();
  meter.imageType = Image::Type::Filled;
  meter.fillAmount = 0.5f;
  UiPainter painter(fonts, nullptr);
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  // The list may already hold vertices, so only those from this index on are measured.
  const int first = list.VtxBuffer.Size;
  painter.Paint(list, {meter}, SCREEN_H);
  const Rect span = Span(list, first);
  EXPECT_NEAR(span.x, 480, 1);
  EXPECT_NEAR(span.xMax(), 640, 1);
  EXPECT_NEAR(span.y, SCREEN_H - 690, 1);  // drawn from the top-left corner
  EXPECT_NEAR(span.height, 20, 1);
}

TEST_F(UiPainterTest, ARadialFillIsAFanInsideItsRectangle) {
  UIDrawItem cooldown;
  cooldown.kind = UIDrawItem::Kind::Image;
  cooldown.rect = {100, 100, 60, 60};
  cooldown.color = Color::white();
  cooldown.imageType = Image::Type::Filled;
  cooldown.fillMethod = Image::FillMethod::Radial360;
  cooldown.fillAmount = 0.25f;  // a quarter from the bottom, clockwise: the lower-left quarter
  UiPainter painter(fonts, nullptr);
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  const int first = list.VtxBuffer.Size;
  painter.Paint(list, {cooldown}, SCREEN_H);
  // The rectangle's centre is at (130, 130), so the quarter covers 100 to 130 on both axes, which
  // is y 590 to 620 from the top. A fan running the other way would lie to the right of 130.
  const Rect span = Span(list, first);
  EXPECT_NEAR(span.x, 100, 0.01f);
  EXPECT_NEAR(span.xMax(), 130, 0.01f);
  EXPECT_NEAR(span.y, SCREEN_H - 130, 0.01f);
  EXPECT_NEAR(span.yMax(), SCREEN_H - 100, 0.01f);
}

TEST_F(UiPainterTest, TextIsDrawnInsideItsBoxAndInvisibleItemsNotAtAll) {
  UIDrawItem label;
  label.kind = UIDrawItem::Kind::Text;
  label.rect = {24, 600, 400, 100};
  label.text = "SCORE: 0";
  label.fontSize = 28;
  label.color = Color::white();
  // Differs from the label in its alpha alone, so nothing else can be the reason it is skipped.
  UIDrawItem hidden = label;
  hidden.color.a = 0;
  UiPainter painter(fonts, nullptr);
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  int first = list.VtxBuffer.Size;
  painter.Paint(list, {hidden}, SCREEN_H);
  EXPECT_EQ(list.VtxBuffer.Size, first);
  painter.Paint(list, {label}, SCREEN_H);
  // Seven visible glyphs at four vertices each make 28. It is a lower bound because light text
  // brings its shadow along.
  ASSERT_GE(list.VtxBuffer.Size, first + 7 * 4);  // a quad for each glyph but the space
  const Rect span = Span(list, first);
  EXPECT_GE(span.x, 24);
  // The box's top edge is at 600 + 100 = 700 from the bottom, so 20 from the top, and the one line
  // has to end by 49.
  EXPECT_GE(span.y, SCREEN_H - 700);
  EXPECT_LE(span.yMax(), SCREEN_H - 700 + 28 + 1);
}

TEST_F(UiPainterTest, LightTextGetsADarkShadowDarkTextNone) {
  const struct {
    Color text;
    bool shadowed;
  } cases[] = {
      {Color::white(), true},
      {{1, 0.85f, 0.3f, 1}, true},     // the yellow of a title
      {{0.1f, 0.1f, 0.1f, 1}, false},  // black on a bright button
      {{1, 1, 1, 0}, false},           // faded out
  };
  for (const auto& c : cases) EXPECT_EQ(UiPainter::ShadowFor(c.text, 24).has_value(), c.shadowed) << c.text.r;
  // White at half alpha is still light enough for a shadow, but the shadow has to be half as
  // strong.
  const auto half = UiPainter::ShadowFor({1, 1, 1, 0.5f}, 36);
  ASSERT_TRUE(half);
  EXPECT_FLOAT_EQ(half->color.a, UiPainter::SHADOW_ALPHA * 0.5f);  // fades with its text
  EXPECT_FLOAT_EQ(half->offset, 2);
  EXPECT_FLOAT_EQ(UiPainter::ShadowFor(Color::white(), 12)->offset, 1);  // never thinner than a pixel
}

TEST_F(UiPainterTest, TheShadowLiesUnderTheTextDownAndRight) {
  UIDrawItem label;
  label.kind = UIDrawItem::Kind::Text;
  label.rect = {24, 600, 400, 100};
  label.text = "SCORE";
  label.fontSize = 36;
  UiPainter painter(fonts, nullptr);
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  // The dark text has no shadow and so gives the vertex count and the outline of the bare glyphs.
  // The same label is then painted in white, and whatever is added must be shadow.
  label.color = {0.1f, 0.1f, 0.1f, 1};
  int first = list.VtxBuffer.Size;
  painter.Paint(list, {label}, SCREEN_H);
  const int plain = list.VtxBuffer.Size - first;
  const Rect text = Span(list, first);
  label.color = Color::white();
  first = list.VtxBuffer.Size;
  painter.Paint(list, {label}, SCREEN_H);
  EXPECT_EQ(list.VtxBuffer.Size - first, 4 * plain);  // three shadow copies and the text
  const Rect shadowed = Span(list, first);
  // The left edge stays put while the right and bottom edges move by 2, the offset for size 36, so
  // no copy goes to the left.
  EXPECT_FLOAT_EQ(shadowed.x, text.x);
  EXPECT_FLOAT_EQ(shadowed.xMax(), text.xMax() + 2);
  EXPECT_FLOAT_EQ(shadowed.yMax(), text.yMax() + 2);
  EXPECT_EQ(list.VtxBuffer[list.VtxBuffer.Size - 1].col, IM_COL32_WHITE) << "the text is drawn last, on top";
}

}  // namespace
}  // namespace hush
