#pragma once
// UiPainter: draws the UI model's draw list (UISystem::CollectDrawItems) with
// a Dear ImGui draw list, exactly as given and in its order: images as flat
// or textured rectangles (filled ones partly), texts wrapped inside their
// rectangles at their font size and alignment, light ones over a dark
// shadow. It decides nothing itself.
#include <optional>
#include <string_view>
#include <vector>

#include "app/desktop/UiFonts.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIDrawItem.h"

struct ImDrawList;
struct ImVec2;

namespace hush {

class TextureCache;

class UiPainter {
 public:
  struct TextLine {
    std::string_view text;
    float x = 0, y = 0;  // top-left of the line, screen pixels from the top-left corner (y down)
  };

  struct Shadow {
    float offset = 1;  // pixels down and right
    Color color;
  };
  static constexpr float SHADOW_MIN_LUMINANCE = 0.45f;
  static constexpr float SHADOW_ALPHA = 0.75f;

  UiPainter(const UiFonts& fonts, TextureCache* textures) : _fonts(fonts), _textures(textures) {}

  void Paint(ImDrawList& list, const std::vector<UIDrawItem>& items, float screenHeight);

  // Breaks `text` into lines no wider than the rectangle (at word ends when
  // it can) and places them by the alignment, in top-left pixel space.
  static std::vector<TextLine> LayoutText(const ImFont& font, float size, std::string_view text,
                                          const Rect& topLeftRect, TextAnchor alignment);

  // The shadow light text is drawn over; none for dark text.
  static std::optional<Shadow> ShadowFor(Color text, float fontSize);

 private:
  void Image(ImDrawList& list, const UIDrawItem& item, float screenHeight);
  void Text(ImDrawList& list, const UIDrawItem& item, float screenHeight);
  void Fan(ImDrawList& list, const std::vector<Vector2>& points, const Rect& rect, float screenHeight, void* texture,
           unsigned color);

  UiFonts _fonts;
  TextureCache* _textures;  // not owned; null draws sprites as their colour
};

}  // namespace hush
