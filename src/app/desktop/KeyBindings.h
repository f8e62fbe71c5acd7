#pragma once
// KeyBindings: which keys and which controller button hold each of the
// player's actions -- one table for the game, the settings' remapping list
// and the README's controls. Bindings the player changed are kept in the
// PrefStore ("Keys.<action>": key names joined by ","; "Pad.<action>": a
// button name); the rest keep their defaults.
#include <SDL.h>

#include <set>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace hush {

class PrefStore;

struct KeyBinding {
  std::string action;  // Input's action name ("jump", "moveForward", "weapon3", ...)
  std::string label;   // what the settings and the README call it
  std::vector<SDL_Scancode> keys;
  SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;

  bool operator==(const KeyBinding&) const = default;
};

class KeyBindings {
 public:
  explicit KeyBindings(std::vector<KeyBinding> table = {}) : _bindings(std::move(table)) {}
  static const KeyBindings& Defaults();
  static KeyBindings Load(const PrefStore& prefs);
  void Save(PrefStore& prefs) const;

  // The action a key holds, or null; the four move actions are included.
  const char* ActionForKey(SDL_Scancode key) const;
  const char* ActionForButton(SDL_GameControllerButton button) const;
  // The move axis the held keys ask for (x right, y forward).
  Vector2 MoveForKeys(const std::set<SDL_Scancode>& held) const;
  static bool IsMove(const std::string& action);

  // `key` becomes the action's only key; false for an unknown action.
  bool BindKey(const std::string& action, SDL_Scancode key);
  bool BindButton(const std::string& action, SDL_GameControllerButton button);
  // Every other action sharing a key or the button with `action` ("Jump (Space)").
  std::vector<std::string> ConflictsOf(const std::string& action) const;

  // "W, Up" / "A" (controller), as the settings and the README show them.
  static std::string KeyNames(const KeyBinding& binding);
  static std::string ButtonName(const KeyBinding& binding);
  // The README's controls table, made from the defaults.
  std::string ControlsMarkdown() const;

  const std::vector<KeyBinding>& all() const { return _bindings; }
  bool operator==(const KeyBindings&) const = default;

 private:
  const KeyBinding* Find(const std::string& action) const;
  std::vector<KeyBinding> _bindings;
};

}  // namespace hush
