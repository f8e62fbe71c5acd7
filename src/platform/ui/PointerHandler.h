#pragma once
// PointerHandler: what a UI component implements to be pressed and dragged
// (buttons, sliders, touch controls). UISystem sends a pointer's Down to the
// first handler on or above the topmost graphic under it, then that handler
// keeps the pointer: every Drag and the final Up go to it, wherever the
// pointer wanders. `releasedOver` tells whether the Up happened over it again.
//
// Handlers that feed the game's input (touch controls) take events while
// input is gathered, so what they set counts in the same frame; others get
// them just after, so their callbacks see this frame's input.
#include "platform/input/PointerEvent.h"

namespace hush {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&, bool /*releasedOver*/) {}

  // True for handlers that write game input and must do it before the
  // frame's input is committed.
  virtual bool FeedsInput() const { return false; }
  // For background handlers: whether a pointer landing on no UI at this pixel is theirs.
  virtual bool WantsUnclaimed(Vector2 /*pixel*/) const { return false; }
};

}  // namespace hush
