/*
 * Draws the captions as a centred stack of rows, each with a direction marker, the text and a
 * loudness bar. Draw sizes a row from its measured text and calls DrawMarker for the symbol.
 * Colours pass through WithAlpha, so a whole row fades with its caption.
 */
#include "app/desktop/CaptionOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <array>

namespace hush {
namespace {

constexpr float TEXT_SIZE = 22, PAD = 8, MARKER = 18, BAR_WIDTH = 40, GAP = 4;

// Replaces the top byte and ignores the alpha passed in, which is why callers give colours with
// alpha 0. An alpha of 0.5 becomes 127.
unsigned WithAlpha(unsigned rgb, float alpha) {
  return (rgb & 0x00FFFFFFu) | (static_cast<unsigned>(std::clamp(alpha, 0.0f, 1.0f) * 255) << IM_COL32_A_SHIFT);
}

}  // namespace

// (x, y) is the marker's middle and `size` its full width. Strokes never get thinner than 2: size
// 18 gives 2.52, size 12 would give 1.68 and is raised.
void CaptionOverlay::DrawMarker(ImDrawList& draw, CaptionSide side, float x, float y, float size, unsigned color) {
  const float h = size * 0.5f;
  const float thick = std::max(2.0f, size * 0.14f);
  switch (side) {
    case CaptionSide::Left:
      draw.AddTriangleFilled({x - h, y}, {x + h, y - h}, {x + h, y + h}, color);
      break;
    case CaptionSide::Right:
      draw.AddTriangleFilled({x + h, y}, {x - h, y - h}, {x - h, y + h}, color);
      break;
    case CaptionSide::Ahead:  // an open chevron pointing up: in front
      // The temporary array lives until the call ends, long enough for AddPolyline to read its
      // points.
      draw.AddPolyline(
          std::array<ImVec2, 3>{ImVec2{x - h, y + h * 0.5f}, ImVec2{x, y - h * 0.5f}, ImVec2{x + h, y + h * 0.5f}}
              .data(),
          3, color, 0, thick);
      break;
    case CaptionSide::Behind:  // an open chevron pointing down: at the back
      draw.AddPolyline(
          std::array<ImVec2, 3>{ImVec2{x - h, y - h * 0.5f}, ImVec2{x, y + h * 0.5f}, ImVec2{x + h, y - h * 0.5f}}
              .data(),
          3, color, 0, thick);
      break;
    case CaptionSide::Above:  // a filled arrow under a ceiling bar
      draw.AddRectFilled({x - h, y - h}, {x + h, y - h + thick}, color);
      // Starting 1.5 strokes in leaves half a stroke of gap between bar and tip.
      draw.AddTriangleFilled({x, y - h + thick * 1.5f}, {x + h * 0.8f, y + h}, {x - h * 0.8f, y + h}, color);
      break;
    case CaptionSide::Below:  // a filled arrow over a floor bar
      draw.AddRectFilled({x - h, y + h - thick}, {x + h, y + h}, color);
      draw.AddTriangleFilled({x, y + h - thick * 1.5f}, {x - h * 0.8f, y - h}, {x + h * 0.8f, y - h}, color);
      break;
    // Any other side gets a ring, which points nowhere.
    default:
      draw.AddCircle({x, y}, h * 0.8f, color, 0, thick);
      break;
  }
}

void CaptionOverlay::Draw(ImDrawList& draw, const std::vector<Caption>& captions, float screenWidth, float screenHeight,
                          ImFont* font, float scale) {
  if (captions.empty()) return;
  ImFont* face = font ? font : ImGui::GetFont();
  const float size = TEXT_SIZE * scale, pad = PAD * scale, marker = MARKER * scale, bar = BAR_WIDTH * scale;
  // At scale 1 a row is 22 + 16 = 38 high and rows step by 42, so three lines on a screen 720 high
  // start at 504 - 126 = 378 and end at 500.
  const float row = size + pad * 2;
  // Captions past MAX_LINES are left out; the first in the list is drawn at the top.
  const int lines = std::min<int>(MAX_LINES, static_cast<int>(captions.size()));
  // Growing upwards from just below the middle: clear of the crosshair, the floor ahead and the touch controls.
  float y = screenHeight * 0.70f - (row + GAP * scale) * lines;
  for (int i = 0; i < lines; ++i, y += row + GAP * scale) {
    const Caption& c = captions[i];
    // A wrap width of 0 keeps the text on one line, so a long caption widens its box. Measuring
    // must use the same face and size as AddText below.
    const ImVec2 text = face->CalcTextSizeA(size, 1e9f, 0, c.text.c_str());
    const float width = pad + marker + pad + text.x + pad + bar + pad;
    const float x = (screenWidth - width) * 0.5f;
    // Near-black at 80 %: white text on it stays above 4.5:1 whatever is behind.
    draw.AddRectFilled({x, y}, {x + width, y + row}, WithAlpha(IM_COL32(0, 0, 0, 0), 0.8f * c.alpha), 6 * scale);
    const unsigned white = WithAlpha(IM_COL32(255, 255, 255, 0), c.alpha);
    DrawMarker(draw, c.side, x + pad + marker * 0.5f, y + row * 0.5f, marker,
               WithAlpha(IM_COL32(255, 214, 64, 0), c.alpha));
    draw.AddText(face, size, {x + pad + marker + pad, y + pad}, white, c.text.c_str());
    const float barX = x + width - pad - bar, barY = y + row * 0.5f - 3 * scale;
    draw.AddRect({barX, barY}, {barX + bar, barY + 6 * scale}, white);
    // The fill never drops below 5 %, 2 of 40 units at scale 1, so a very quiet sound still shows.
    draw.AddRectFilled({barX, barY}, {barX + bar * std::clamp(c.loudness, 0.05f, 1.0f), barY + 6 * scale}, white);
  }
}

}  // namespace hush
