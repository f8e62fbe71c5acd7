/*
 * Flips a stored flag on a click and shows it through the mark's renderer alpha. A release over
 * the toggle goes through Submit, which checks that it can be used, then SetIsOn, which redraws
 * the mark before it calls the listeners.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/Registry.h"
#include "platform/ui/Graphic.h"

namespace hush {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowState();
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn = value;
  ShowState();
}

void Toggle::SetIsOn(bool value) {
  if (value == isOn) return;
  SetIsOnWithoutNotify(value);
  onValueChanged.Invoke(isOn);
  valueChanged.Invoke(isOn);
}

bool Toggle::Submit() {
  if (!IsInteractable()) return false;
  SetIsOn(!isOn);
  return true;
}

void Toggle::OnPointerUp(const PointerEvent& event, bool releasedOver) {
  Selectable::OnPointerUp(event, releasedOver);
  // A release elsewhere ends the press without flipping, so sliding off cancels a click.
  if (releasedOver) Submit();
}

void Toggle::ShowState() {
  if (Graphic* mark = graphic.Get()) mark->SetRendererAlpha(isOn ? 1.0f : 0.0f);
}

HUSH_REGISTER(Toggle) {
  type.Base<Selectable>();
  type.Field("isOn", &Toggle::isOn);
  type.Field("onValueChanged", &Toggle::onValueChanged);
  type.Field("graphic", &Toggle::graphic);
  type.Op("SetIsOn", &Toggle::SetIsOn);
  type.Op("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

}  // namespace hush
