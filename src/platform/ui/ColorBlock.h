#pragma once
// ColorBlock: the tint a Selectable puts on its target graphic in each
// state. Scene files write it as an object of these fields.
#include "platform/math/Color.h"

namespace hush {

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float colorMultiplier = 1;
};

}  // namespace hush
