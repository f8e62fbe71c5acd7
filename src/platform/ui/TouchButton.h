#pragma once
// TouchButton: an on-screen button that holds a game action (yell, attack,
// use, drop, weapon select) for as long as a pointer that went down on it
// stays down, wherever the finger slides. Drawn by the desktop front-end like
// any other button (its graphic shows the pressed tint).
#include <cstdint>
#include <string>

#include "platform/ui/Selectable.h"

namespace hush {

class TouchButton final : public Selectable {
 public:
  // --- lifecycle -----------------------------------------------------------------
  void OnDisable() override;

  // --- operations ----------------------------------------------------------------
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event, bool releasedOver) override;
  bool FeedsInput() const override { return true; }
  // A scripted tap: the action is pressed and released within this frame.
  bool Submit() override;

  // --- queries -------------------------------------------------------------------
  bool holding() const { return _holding; }

  // --- scene-set fields ------------------------------------------------------------
  std::string action;

 private:
  uint32_t Holder();
  void Hold(bool held);

  uint32_t _holder = 0;  // assigned on first use
  bool _holding = false;
};

}  // namespace hush
