/*
 * Drives a menu from input actions, polled each frame. Update first yields to an open inner menu,
 * then rebuilds the list of usable controls, moves the highlight and passes slider steps or a
 * submit to the highlighted control. The highlight is the only state kept between frames, and it
 * changes only through Select, which keeps the controls' own selected flags in step with it.
 */
#include "shell/MenuNavigator.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Registry.h"
#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

namespace hush {

// Usable controls of this menu, not of a menu nested in it.
std::vector<Selectable*> MenuNavigator::Controls() const {
  std::vector<Selectable*> controls;
  for (Selectable* s : gameObject().GetComponentsInChildren<Selectable>())
    if (s->IsInteractable() && s->gameObject().GetComponentInParent<MenuNavigator>() == this) controls.push_back(s);
  return controls;
}

// The search covers this object too, so the navigator has to leave itself out or it would always
// yield.
bool MenuNavigator::InnerMenuOpen() const {
  for (const MenuNavigator* m : gameObject().GetComponentsInChildren<MenuNavigator>())
    if (m != this && m->enabled()) return true;
  return false;
}

void MenuNavigator::Update() {
  if (InnerMenuOpen()) {
    Select(nullptr);
    return;
  }
  const std::vector<Selectable*> controls = Controls();
  // A control that was disabled or left the menu loses the highlight, so a submit in this frame
  // cannot reach it.
  if (Selectable* s = _selected.Get(); s && std::find(controls.begin(), controls.end(), s) == controls.end())
    Select(nullptr);
  if (Input::GetActionDown(Input::UI_DOWN)) Move(controls, 1);
  if (Input::GetActionDown(Input::UI_UP)) Move(controls, -1);
  Selectable* current = _selected.Get();
  if (!current) return;
  if (auto* slider = dynamic_cast<Slider*>(current)) {
    // A slider from 0 to 1 moves by 0.1, one with whole numbers by 1.
    const float step = slider->wholeNumbers ? 1.0f : (slider->maxValue - slider->minValue) / 10;
    if (Input::GetActionDown(Input::UI_RIGHT)) slider->SetValue(slider->value + step);
    if (Input::GetActionDown(Input::UI_LEFT)) slider->SetValue(slider->value - step);
  }
  if (Input::GetActionDown(Input::UI_SUBMIT)) current->Submit();
}

void MenuNavigator::Move(const std::vector<Selectable*>& controls, int step) {
  if (controls.empty()) return;
  const auto at = std::find(controls.begin(), controls.end(), _selected.Get());
  const int count = static_cast<int>(controls.size());
  // With nothing highlighted, down starts at the first control and up at the last. Otherwise it
  // wraps: from index 0 of 3, up gives (0 - 1 + 3) % 3 = 2. Adding count keeps the remainder from
  // going negative.
  int index = at == controls.end() ? (step > 0 ? 0 : count - 1)
                                   : (static_cast<int>(at - controls.begin()) + step + count) % count;
  Select(controls[index]);
}

void MenuNavigator::Select(Selectable* control) {
  // Clearing before setting matters in a menu with one control: moving selects it again, and it
  // must end up highlighted.
  if (Selectable* old = _selected.Get()) old->SetSelected(false);
  _selected.Reset(control);
  if (control) control->SetSelected(true);
}

void MenuNavigator::OnDisable() { Select(nullptr); }

HUSH_REGISTER(MenuNavigator) { type.Base<SceneScript>(); }

}  // namespace hush
