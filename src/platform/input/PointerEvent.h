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

// Where the input system hands the frame's pointer events: the UI, which sits
// above input and implements this on its engine system.
class PointerRouter {
 public:
  virtual ~PointerRouter() = default;
  virtual void RoutePointer(const PointerEvent& event) = 0;
  // True when the pointer is over (or held by) an interface element.
  virtual bool PointerOverUI(int pointerId) const = 0;
};

}  // namespace hush
