/*
 * Paint takes the items in order and hands each visible one to Text or Image. Items are measured
 * from the bottom left with y up and ImGui from the top left with y down, so both paths convert
 * with the screen height. Image draws a radial fill as a polygon through Fan and the rest as a
 * rectangle; Text draws the lines LayoutText places, over the shadow ShadowFor picks.
 */
#include "app/desktop/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/desktop/ImageFill.h"
#include "app/desktop/TextureCache.h"
#include "platform/math/Mathf.h"

namespace hush {
namespace {

ImU32 ToImColor(Color c) {
  return ImGui::ColorConvertFloat4ToU32(
      ImVec4(Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)));
}

// Textures are stored bottom row first, so v runs up while ImGui's y runs down.
ImVec2 UvAt(const Rect& full, Vector2 bottomLeftPixel) {
  // An empty rectangle gives 0 instead of a division by zero. For a rectangle at x 100 that is 200
  // wide, x 150 gives u 0.25.
  const float u = full.width > 0 ? (bottomLeftPixel.x - full.x) / full.width : 0;
  const float v = full.height > 0 ? (bottomLeftPixel.y - full.y) / full.height : 0;
  return {u, v};
}

// Both slots need TextAnchor to list its values row by row from the upper left: 5 gives 5 % 3 = 2,
// right, and 5 / 3 = 1, middle.
int HorizontalSlot(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int VerticalSlot(TextAnchor a) { return static_cast<int>(a) / 3; }    // 0 upper, 1 middle, 2 lower

}  // namespace

void UiPainter::Paint(ImDrawList& list, const std::vector<UIDrawItem>& items, float screenHeight) {
  for (const UIDrawItem& item : items) {
    // Skipped before Image asks for the texture, so a fully transparent sprite does not cause a
    // load.
    if (item.DrawColor().a <= 0) continue;
    if (item.kind == UIDrawItem::Kind::Text)
      Text(list, item, screenHeight);
    else
      Image(list, item, screenHeight);
  }
}

void UiPainter::Image(ImDrawList& list, const UIDrawItem& item, float screenHeight) {
  const ImU32 color = ToImColor(item.DrawColor());
  const Rect full = item.rect.Normalized();
  GLuint texture = 0;
  if (_textures && !item.sprite.empty()) texture = _textures->Get(std::string(item.sprite));
  void* textureId = texture ? reinterpret_cast<void*>(static_cast<intptr_t>(texture)) : nullptr;
  if (item.imageType == Image::Type::Filled && item.fillMethod == Image::FillMethod::Radial360) {
    Fan(list, ImageFill::Radial(full, item.fillOrigin, item.fillClockwise, item.fillAmount), full, screenHeight,
        textureId, color);
    return;
  }
  const Rect shown = item.imageType == Image::Type::Filled
                         ? ImageFill::Linear(full, item.fillMethod, item.fillOrigin, item.fillAmount)
                         : full;
  if (shown.width <= 0 || shown.height <= 0) return;
  const Rect tl = shown.FlippedY(screenHeight);
  const ImVec2 a(tl.x, tl.y), b(tl.xMax(), tl.yMax());
  if (!textureId) {
    list.AddRectFilled(a, b, color);
    return;
  }
  // Measured against the full rectangle, so a partial fill cuts the picture instead of squeezing
  // it: if the left quarter is shown, u runs from 0 to 0.25.
  const ImVec2 uvTopLeft = UvAt(full, {shown.x, shown.yMax()}), uvBottomRight = UvAt(full, {shown.xMax(), shown.y});
  list.AddImage(textureId, a, b, uvTopLeft, uvBottomRight, color);
}

// Every triangle shares points[0], so the outline must be fully visible from that point. Six
// points give 4 triangles and 12 indices.
void UiPainter::Fan(ImDrawList& list, const std::vector<Vector2>& points, const Rect& rect, float screenHeight,
                    void* texture, ImU32 color) {
  if (points.size() < 3) return;
  const bool flat = texture == nullptr;
  // A flat fan samples the white pixel of the font atlas, which leaves the vertex colour
  // unchanged.
  list.PushTextureID(flat ? ImGui::GetIO().Fonts->TexID : texture);
  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  const int triangles = static_cast<int>(points.size()) - 2;
  list.PrimReserve(triangles * 3, static_cast<int>(points.size()));
  // Read after PrimReserve, which may restart the vertex numbering, and before PrimWriteVtx, which
  // advances it.
  const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
  for (const Vector2& p : points)
    list.PrimWriteVtx(ImVec2(p.x, screenHeight - p.y), flat ? white : UvAt(rect, p), color);
  for (int i = 0; i < triangles; ++i) {
    list.PrimWriteIdx(base);
    list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 2));
  }
  list.PopTextureID();
}

// Works in two passes, first breaking the text and then placing the lines, because the vertical
// start depends on the line count. The lines are views into `text`, which must outlive them.
std::vector<UiPainter::TextLine> UiPainter::LayoutText(const ImFont& font, float size, std::string_view text,
                                                       const Rect& topLeftRect, TextAnchor alignment) {
  std::vector<TextLine> lines;
  const float scale = size / font.FontSize;
  // A box without width turns wrapping off.
  const float wrap = topLeftRect.width > 0 ? topLeftRect.width : 1e9f;
  const char* s = text.data();
  const char* const end = s + text.size();
  while (s < end) {
    const char* lineEnd = s;
    while (lineEnd < end && *lineEnd != '\n') ++lineEnd;
    const char* next = lineEnd;
    const char* cut = font.CalcWordWrapPositionA(scale, s, lineEnd, wrap);
    if (cut > s && cut < lineEnd) next = lineEnd = cut;
    if (cut == s && s < lineEnd) {  // a glyph wider than the box still shows, whole
      // Taking at least one byte keeps the loop moving, and the UTF-8 continuation bytes
      // (10xxxxxx) go with it, so a letter is not split.
      next = s + 1;
      while (next < lineEnd && (static_cast<unsigned char>(*next) & 0xC0) == 0x80) ++next;
      lineEnd = next;
    }
    std::string_view line(s, static_cast<size_t>(lineEnd - s));
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    // Empty lines are kept: "a\n\nb" gives three lines, while a single newline at the end adds
    // none.
    lines.push_back({line, 0, 0});
    s = next;
    if (s < end && *s == '\n')
      ++s;
    else
      while (s < end && *s == ' ') ++s;  // a wrapped line does not start with the space it broke at
  }
  const float lineHeight = size;
  const float total = lineHeight * static_cast<float>(lines.size());
  float y = topLeftRect.y;
  // Three lines of size 20 in a box 100 high start 20 below its top when centred and 40 below when
  // lower. Text taller than the box gives a negative offset and starts above it.
  if (VerticalSlot(alignment) == 1) y += (topLeftRect.height - total) * 0.5f;
  if (VerticalSlot(alignment) == 2) y += topLeftRect.height - total;
  for (TextLine& line : lines) {
    const float width = font.CalcTextSizeA(size, 1e9f, 0, line.text.data(), line.text.data() + line.text.size()).x;
    line.x = topLeftRect.x;
    if (HorizontalSlot(alignment) == 1) line.x += (topLeftRect.width - width) * 0.5f;
    if (HorizontalSlot(alignment) == 2) line.x += topLeftRect.width - width;
    line.y = y;
    y += lineHeight;
  }
  return lines;
}

std::optional<UiPainter::Shadow> UiPainter::ShadowFor(Color text, float fontSize) {
  // Dark text sits on bright buttons and reads there already.
  const float luminance = 0.2126f * text.r + 0.7152f * text.g + 0.0722f * text.b;
  if (luminance < SHADOW_MIN_LUMINANCE || text.a <= 0) return std::nullopt;
  // Size 40 gives 40 / 18 = 2.2, so 2 pixels; small sizes keep 1. The shadow's alpha follows the
  // text's, so both fade together.
  return Shadow{std::max(1.0f, std::round(fontSize / 18)), Color{0, 0, 0, SHADOW_ALPHA * text.a}};
}

// Light text gets a dark shadow down and right (three offsets make it solid),
// so a label reads on a lit wall as on a dark one.
void UiPainter::Text(ImDrawList& list, const UIDrawItem& item, float screenHeight) {
  const ImFont* font = item.bold ? _fonts.bold : _fonts.regular;
  if (!font || item.text.empty() || item.fontSize <= 0) return;
  const Color drawColor = item.DrawColor();
  const ImU32 color = ToImColor(drawColor);
  const Rect box = item.TopLeftRect(screenHeight);
  const std::vector<TextLine> lines = LayoutText(*font, item.fontSize, item.text, box, item.alignment);
  // The shadows of all lines are drawn before any text, so no shadow darkens a neighbouring line's
  // letters.
  if (const auto shadow = ShadowFor(drawColor, item.fontSize)) {
    const ImU32 dark = ToImColor(shadow->color);
    const float o = shadow->offset;
    for (const ImVec2 d : {ImVec2(o, o), ImVec2(o, 0), ImVec2(0, o)})
      for (const TextLine& line : lines)
        list.AddText(font, item.fontSize, ImVec2(line.x + d.x, line.y + d.y), dark, line.text.data(),
                     line.text.data() + line.text.size());
  }
  for (const TextLine& line : lines)
    list.AddText(font, item.fontSize, ImVec2(line.x, line.y), color, line.text.data(),
                 line.text.data() + line.text.size());
}

}  // namespace hush
