#pragma once
// ControlsPage: the settings' remapping list. One row per action of the
// KeyBindings table: its keys and its controller button, each a button that
// waits for the next key (or controller button) to take its place; Esc
// cancels the wait. An action sharing a key or button with another is marked
// and the other is named. The caller stores and applies the bindings.
#include <SDL.h>

#include <string>

#include "app/desktop/KeyBindings.h"

namespace hush {

class ControlsPage {
 public:
  void Open(const KeyBindings& current);
  const KeyBindings& bindings() const { return _bindings; }

  // Draws the rows in the current ImGui window.
  void Draw();
  // True while a row waits for a key or a button: the caller hands events to Capture.
  bool capturing() const { return !_waitingFor.empty(); }
  // A key or controller button down while capturing binds it (Esc cancels); true when it took the event.
  bool Capture(const SDL_Event& event);
  // The row that waits (for tests and screenshots), "" for none.
  void WaitFor(const std::string& action, bool button) {
    _waitingFor = action;
    _waitingButton = button;
  }
  // True once after a binding changed.
  bool TakeChange();

 private:
  KeyBindings _bindings = KeyBindings::Defaults();
  std::string _waitingFor;
  bool _waitingButton = false;
  bool _changed = false;
};

}  // namespace hush
