/*
 * Turns presses into a held input action, reported under this button's own holder id. Hold acts
 * only on a change, so each press it reports is paired with one release.
 */
#include "platform/ui/TouchButton.h"

#include "platform/engine/Registry.h"
#include "platform/input/InputSystem.h"

namespace hush {

uint32_t TouchButton::Holder() {
  if (_holder == 0) _holder = InputSystem::Current().NewHolder();
  return _holder;
}

void TouchButton::Hold(bool held) {
  if (held == _holding || action.empty()) return;
  _holding = held;
  InputSystem::SetAction(action, held, Holder());
}

void TouchButton::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) Hold(true);
}

void TouchButton::OnPointerUp(const PointerEvent& event, bool releasedOver) {
  Selectable::OnPointerUp(event, releasedOver);
  // The base has already lowered the count, so with two fingers down the first lift keeps the
  // action held.
  if (!isPressed()) Hold(false);
}

void TouchButton::OnDisable() {
  // Releases the action first; a disabled button would otherwise leave it held.
  Hold(false);
  Selectable::OnDisable();
}

bool TouchButton::Submit() {
  if (!IsInteractable() || action.empty()) return false;
  // A tap here would end with a release and cut the finger's hold short.
  if (_holding) return true;  // a finger already holds it
  Hold(true);
  Hold(false);
  return true;
}

HUSH_REGISTER(TouchButton) {
  type.Base<Selectable>();
  type.Field("action", &TouchButton::action);
}

}  // namespace hush
