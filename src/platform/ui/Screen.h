#pragma once
// Screen: the size in pixels of what the game is drawn into. The desktop
// front-end sets it on every window resize; headless runs and tests keep
// 1280x720 unless they set another size. Every UI position in pixels
// (rectangles, pointers) has its origin at the bottom-left corner, y up.
#include "platform/math/Vector2.h"

namespace hush {

class Screen {
 public:
  static constexpr int DEFAULT_WIDTH = 1280;
  static constexpr int DEFAULT_HEIGHT = 720;

  static int width() { return _width; }
  static int height() { return _height; }
  static Vector2 size() { return {static_cast<float>(_width), static_cast<float>(_height)}; }
  // Sizes below one pixel are raised to one, so scale factors stay finite.
  static void SetSize(int width, int height);

  // A window system's point (origin top-left, y down) in UI pixels, and back.
  static Vector2 FromTopLeft(Vector2 topLeft) { return {topLeft.x, static_cast<float>(_height) - topLeft.y}; }
  static Vector2 ToTopLeft(Vector2 bottomLeft) { return FromTopLeft(bottomLeft); }

 private:
  static inline int _width = DEFAULT_WIDTH;
  static inline int _height = DEFAULT_HEIGHT;
};

}  // namespace hush
