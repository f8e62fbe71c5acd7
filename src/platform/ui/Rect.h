#pragma once
// Rect: an axis-aligned rectangle in UI space (x right, y up): a position of
// its lower-left corner and a size. Sizes may come out negative from odd
// anchor setups; Normalized() makes them positive.
#include "platform/math/Vector2.h"

namespace hush {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }

  // Edges count as inside, so a point on the border of two touching
  // rectangles hits the one drawn on top.
  constexpr bool Contains(Vector2 p) const {
    const Rect n = Normalized();
    return p.x >= n.x && p.x <= n.xMax() && p.y >= n.y && p.y <= n.yMax();
  }
  constexpr Rect Normalized() const { return MinMax(Vector2::Min(min(), max()), Vector2::Max(min(), max())); }
  // The same rectangle measured from the top-left corner of a screen of this
  // height (y down), as window systems and immediate-mode GUIs draw.
  constexpr Rect FlippedY(float screenHeight) const {
    const Rect n = Normalized();
    return {n.x, screenHeight - n.yMax(), n.width, n.height};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace hush
