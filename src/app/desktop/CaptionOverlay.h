#pragma once
// CaptionOverlay: the caption board drawn over the game, low in the middle of
// the screen, loudest on top: each line on a dark backing (readable over any
// scene), a marker shaped after the side the sound comes from (an arrow left
// or right, a chevron ahead or behind, a bar-capped arrow above or below, a
// ring all around), the text, and a bar for its loudness. Lines fade with
// their caption. `scale` is the player's HUD scale.
#include <vector>

#include "platform/audio/CaptionBoard.h"

struct ImDrawList;
struct ImFont;

namespace hush {

class CaptionOverlay {
 public:
  static constexpr int MAX_LINES = 5;

  static void Draw(ImDrawList& draw, const std::vector<Caption>& captions, float screenWidth, float screenHeight,
                   ImFont* font, float scale);
  // The marker alone, centred on (x, y), `size` pixels across.
  static void DrawMarker(ImDrawList& draw, CaptionSide side, float x, float y, float size, unsigned color);
};

}  // namespace hush
