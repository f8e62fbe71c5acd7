#pragma once
// UIDrawItem: one thing for the renderer to draw, already laid out. A list
// of them, in draw order (later items on top), is everything the desktop
// front-end needs to show the UI; it decides nothing itself. Text and sprite
// views point into the live components: use them before the next frame.
#include <string_view>

#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace hush {

class Graphic;

struct UIDrawItem {
  enum class Kind { Image, Text };

  Kind kind = Kind::Image;
  const Graphic* graphic = nullptr;  // the source, for renderer-side caches
  int sortingOrder = 0;              // of the root canvas
  Rect rect;                         // pixels, origin bottom-left, y up
  float pixelsPerUnit = 1;           // the element's scale on screen
  Color color;                       // the graphic's colour, alpha = its effective alpha
  Color tint = Color::white();       // a Selectable's state colour (white when none)

  // Text
  std::string_view text;
  float fontSize = 0;  // pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;

  // Image
  std::string_view sprite;
  Image::Type imageType = Image::Type::Simple;
  Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
  float fillAmount = 1;  // 1 unless the image is Filled
  int fillOrigin = 0;
  bool fillClockwise = true;

  // The colour to draw with: the graphic's colour under its button's tint.
  Color DrawColor() const { return color * tint; }
  // The rectangle measured from the screen's top-left corner (y down).
  Rect TopLeftRect(float screenHeight) const { return rect.FlippedY(screenHeight); }
};

}  // namespace hush
