/*
 * Works out a control's look on demand from a press count, the hover and selected flags and
 * whether it can be used, so the state and tint follow as soon as one of these changes. Enabling
 * registers the control with the UISystem, and disabling unregisters it and drops its presses and
 * hover, but keeps the selected flag.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UISystem.h"

namespace hush {

void Selectable::OnEnable() { Engine::Current().System<UISystem>().AddSelectable(*this); }

void Selectable::OnDisable() {
  _pressCount = 0;
  _pointerInside = false;
  if (UISystem* ui = Engine::Current().FindSystem<UISystem>()) ui->RemoveSelectable(*this);
}

void Selectable::OnPointerDown(const PointerEvent&) { ++_pressCount; }

void Selectable::OnPointerUp(const PointerEvent&, bool) {
  // An up without a counted down, such as one after OnDisable cleared the count, leaves it at
  // zero.
  if (_pressCount > 0) --_pressCount;
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::StateOf(gameObject()).interactable;
}

Selectable::SelectionState Selectable::currentState() const {
  // Order decides: Disabled hides the rest. A pointer pressed here but slid off gives Normal, or
  // Highlighted if the control is selected.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPressed() && _pointerInside) return SelectionState::Pressed;
  if (_pointerInside || _selected) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Color Selectable::CurrentTint() const {
  if (transition != Transition::ColorTint) return Color::white();
  Color c = colors.normalColor;
  switch (currentState()) {
    case SelectionState::Normal:
      c = colors.normalColor;
      break;
    case SelectionState::Highlighted:
      c = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = colors.pressedColor;
      break;
    case SelectionState::Disabled:
      c = colors.disabledColor;
      break;
  }
  return c * colors.colorMultiplier;
}

HUSH_REGISTER(Selectable) {
  type.Field("interactable", &Selectable::interactable);
  type.Field("transition", &Selectable::transition);
  type.Field("colors", &Selectable::colors);
  type.Field("targetGraphic", &Selectable::targetGraphic);
  type.Op("SetInteractable", &Selectable::SetInteractable);
  type.Op("Submit", &Selectable::Submit);
}

}  // namespace hush
