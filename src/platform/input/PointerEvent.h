#pragma once
// PointerEvent: one thing a pointer did. Pointer 0 is the mouse; touches are
// 1 and up. Positions are UI pixels (origin bottom-left, y up): a front-end
// with top-left coordinates converts with Screen::FromTopLeft.
#include "platform/math/Vector2.h"

namespace hush {

struct PointerEvent {
  enum class Type { Down, Move, Up };

  Type type = Type::Move;
  int pointerId = 0;
  Vector2 position;
};

}  // namespace hush
