/*
 * Keeps a private copy of the bindings that clicks and captured events edit, and raises a flag
 * when that copy really changes. Drawing a row can start a wait, the next event passed to Capture
 * ends or continues it, and the caller collects the outcome through TakeChange and then reads the
 * copy.
 */
#include "app/desktop/ControlsPage.h"

#include <imgui.h>

#include <utility>

namespace hush {

void ControlsPage::Open(const KeyBindings& current) {
  _bindings = current;
  _waitingFor.clear();
  _changed = false;
}

// Reads and clears the flag in one step, so each change is reported to one caller.
bool ControlsPage::TakeChange() { return std::exchange(_changed, false); }

bool ControlsPage::Capture(const SDL_Event& event) {
  if (!capturing()) return false;
  if (event.type == SDL_KEYDOWN) {
    const SDL_Scancode key = event.key.keysym.scancode;
    // A row waiting for a controller button swallows ordinary keys and goes on waiting; only Esc
    // ends it from the keyboard.
    if (key != SDL_SCANCODE_ESCAPE && !_waitingButton) _changed |= _bindings.BindKey(_waitingFor, key);
    if (key == SDL_SCANCODE_ESCAPE || !_waitingButton) _waitingFor.clear();
    return true;
  }
  if (event.type == SDL_CONTROLLERBUTTONDOWN) {
    const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
    if (_waitingButton && button != SDL_CONTROLLER_BUTTON_B) _changed |= _bindings.BindButton(_waitingFor, button);
    _waitingFor.clear();  // B cancels a controller wait, any button a key wait
    return true;
  }
  return false;
}

void ControlsPage::Draw() {
  if (ImGui::Button("Reset to defaults")) {
    // Compared before the overwrite, so resetting bindings that are already the defaults reports
    // no change.
    _changed |= !(_bindings == KeyBindings::Defaults());
    _bindings = KeyBindings::Defaults();
  }
  const float column = ImGui::GetContentRegionAvail().x / 3;
  if (!ImGui::BeginTable("controls", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchSame)) return;
  ImGui::TableSetupColumn("Action");
  ImGui::TableSetupColumn("Keys");
  ImGui::TableSetupColumn("Controller");
  ImGui::TableHeadersRow();
  for (const KeyBinding& b : _bindings.all()) {
    ImGui::TableNextRow();
    // ImGui derives a button's identity from its label, so two rows showing the same key would
    // clash without the action as a scope.
    ImGui::PushID(b.action.c_str());
    ImGui::TableNextColumn();
    const auto conflicts = _bindings.ConflictsOf(b.action);
    if (conflicts.empty()) {
      ImGui::TextUnformatted(b.label.c_str());
    } else {
      // Marked by a sign as well as by colour.
      ImGui::TextColored(ImVec4(1, 0.45f, 0.35f, 1), "! %s", b.label.c_str());
      std::string also = "also";
      for (const std::string& c : conflicts) also += " " + c;
      ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 0.45f, 0.35f, 1));
      ImGui::TextWrapped("%s", also.c_str());
      ImGui::PopStyleColor();
    }
    const bool waitKey = _waitingFor == b.action && !_waitingButton;
    const bool waitPad = _waitingFor == b.action && _waitingButton;
    ImGui::TableNextColumn();
    if (ImGui::Button(waitKey ? "press a key..." : KeyBindings::KeyNames(b).c_str(), ImVec2(column, 0)))
      WaitFor(b.action, false);
    ImGui::TableNextColumn();
    if (ImGui::Button(waitPad ? "press a button..." : KeyBindings::ButtonName(b).c_str(), ImVec2(column, 0)))
      WaitFor(b.action, true);
    ImGui::PopID();
  }
  ImGui::EndTable();
}

}  // namespace hush
