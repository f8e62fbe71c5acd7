#pragma once
// UIFrame: where a UI element's own space lies on the screen. Its rectangle
// is in the element's own units around its pivot; a point of that space maps
// to pixels (origin bottom-left, y up) by a per-axis scale and the pixel of
// the pivot. Rotation is not part of UI layout: it never changes a rectangle.
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Screen.h"

namespace hush {

struct UIFrame {
  Rect rect;            // own units, relative to the pivot
  Vector2 scale{1, 1};  // pixels per own unit
  Vector2 origin{};     // pixel position of the pivot

  Vector2 ToScreen(Vector2 local) const { return origin + Vector2::Scale(scale, local); }
  Vector2 ToLocal(Vector2 screen) const {
    const Vector2 d = screen - origin;
    return {scale.x != 0 ? d.x / scale.x : 0.0f, scale.y != 0 ? d.y / scale.y : 0.0f};
  }
  Rect ScreenRect() const { return Rect::MinMax(ToScreen(rect.min()), ToScreen(rect.max())).Normalized(); }

  // The frame of an element outside any canvas: the screen at one unit per pixel.
  static UIFrame WholeScreen() {
    const Vector2 size = Screen::size();
    return {{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, {1, 1}, size * 0.5f};
  }
};

}  // namespace hush
