/*
 * Turns a pointer release over the button, or a call to Submit or Click, into one onClick.Invoke,
 * refused while IsInteractable is false.
 */
#include "platform/ui/Button.h"

#include "platform/engine/Registry.h"

namespace hush {

bool Button::Submit() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerUp(const PointerEvent& event, bool releasedOver) {
  Selectable::OnPointerUp(event, releasedOver);
  if (releasedOver) Submit();
}

HUSH_REGISTER(Button) {
  type.Base<Selectable>();
  type.Field("onClick", &Button::onClick);
  type.Op("Click", &Button::Click);
}

}  // namespace hush
