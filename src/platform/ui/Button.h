#pragma once
// Button: fires onClick when a pointer goes down and comes back up on it, or
// when the headless runner presses it, provided it is interactable and live.
// onClick holds the scene-wired calls; code adds listeners to the same list.
#include "platform/engine/CallList.h"
#include "platform/ui/Selectable.h"

namespace hush {

class Button : public Selectable {
 public:
  // --- operations ----------------------------------------------------------------
  // A click from code: fires onClick unless the button cannot be used now.
  bool Submit() override;
  bool Click() { return Submit(); }
  void OnPointerUp(const PointerEvent& event, bool releasedOver) override;

  // --- scene-set fields ------------------------------------------------------------
  CallList onClick;
};

}  // namespace hush
