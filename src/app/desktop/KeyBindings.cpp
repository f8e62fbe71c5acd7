/*
 * Keeps a table of actions with their keys and controller button, and answers lookups in both
 * directions by scanning it. Load starts from a copy of the defaults and lays the stored choices
 * over it; Save writes back the actions that differ from those defaults. Rebinding changes one
 * action and leaves clashes in place, which ConflictsOf then lists. Where actions share a key or
 * button, table order decides which one a lookup returns.
 */
#include "app/desktop/KeyBindings.h"

#include <sstream>

#include "platform/input/Input.h"
#include "platform/services/PrefStore.h"

namespace hush {
namespace {

std::vector<KeyBinding> DefaultTable() {
  constexpr SDL_GameControllerButton NONE = SDL_CONTROLLER_BUTTON_INVALID;
  std::vector<KeyBinding> table{
      {Input::MOVE_FORWARD, "Walk forward", {SDL_SCANCODE_W, SDL_SCANCODE_UP}, NONE},
      {Input::MOVE_BACK, "Walk back", {SDL_SCANCODE_S, SDL_SCANCODE_DOWN}, NONE},
      {Input::MOVE_LEFT, "Step left", {SDL_SCANCODE_A, SDL_SCANCODE_LEFT}, NONE},
      {Input::MOVE_RIGHT, "Step right", {SDL_SCANCODE_D, SDL_SCANCODE_RIGHT}, NONE},
      {Input::JUMP, "Jump", {SDL_SCANCODE_SPACE}, SDL_CONTROLLER_BUTTON_A},
      {Input::RUN, "Run", {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT}, SDL_CONTROLLER_BUTTON_LEFTSTICK},
      {Input::CROUCH, "Crouch", {SDL_SCANCODE_C, SDL_SCANCODE_LCTRL}, SDL_CONTROLLER_BUTTON_B},
      {Input::USE, "Use", {SDL_SCANCODE_E}, SDL_CONTROLLER_BUTTON_X},
      {Input::DROP, "Drop", {SDL_SCANCODE_Q}, SDL_CONTROLLER_BUTTON_BACK},
      {Input::YELL, "Yell", {SDL_SCANCODE_Y}, SDL_CONTROLLER_BUTTON_Y},
      {Input::SUPER_HIT, "Arm a super hit", {SDL_SCANCODE_F}, NONE},
      {Input::ACHIEVEMENTS, "Achievements panel", {SDL_SCANCODE_J}, NONE},  // Space jumps here
      {Input::WEAPON_NEXT, "Next weapon", {}, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
      {Input::WEAPON_PREV, "Previous weapon", {}, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
      {Input::HOLSTER, "Empty hands", {SDL_SCANCODE_0}, NONE},
  };
  // SDL numbers the scancodes of 1 to 9 consecutively, so i = 3 gives SDL_SCANCODE_3 for
  // "weapon3". The 0 key comes after 9 and is bound to HOLSTER above.
  for (int i = 1; i <= 9; ++i)
    table.push_back({"weapon" + std::to_string(i),
                     "Weapon " + std::to_string(i),
                     {static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i - 1)},
                     NONE});
  table.push_back({Input::PAUSE, "Pause", {SDL_SCANCODE_ESCAPE}, SDL_CONTROLLER_BUTTON_START});
  return table;
}

std::string KeysKey(const std::string& action) { return "Keys." + action; }
std::string PadKey(const std::string& action) { return "Pad." + action; }

// Unknown names are dropped and the rest kept: "W,Nope,Up" gives W and Up. Empty text gives an
// empty list.
std::vector<SDL_Scancode> ParseKeys(const std::string& text) {
  std::vector<SDL_Scancode> keys;
  std::istringstream in(text);
  for (std::string name; std::getline(in, name, ',');)
    if (const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str()); key != SDL_SCANCODE_UNKNOWN)
      keys.push_back(key);
  return keys;
}

}  // namespace

// Built on the first call and shared from then on; Load copies it and Save compares against it.
const KeyBindings& KeyBindings::Defaults() {
  static const KeyBindings defaults(DefaultTable());
  return defaults;
}

// A stored binding that names no real key or button keeps the default.
KeyBindings KeyBindings::Load(const PrefStore& prefs) {
  // Starting from the full table keeps an entry for each default action, and stored entries for
  // other actions are never looked at.
  KeyBindings loaded = Defaults();
  for (KeyBinding& b : loaded._bindings) {
    if (prefs.HasKey(KeysKey(b.action))) {
      const std::string text = prefs.GetString(KeysKey(b.action));
      // Empty text is a stored choice of no keys, so it clears the list. Text such as "Nope" also
      // parses to an empty list but is not empty itself, so the default stays.
      if (std::vector<SDL_Scancode> keys = ParseKeys(text); !keys.empty() || text.empty()) b.keys = std::move(keys);
    }
    if (prefs.HasKey(PadKey(b.action))) {
      const std::string name = prefs.GetString(PadKey(b.action));
      const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
      // An empty name likewise means no button, and is told apart from an unrecognised one.
      if (button != SDL_CONTROLLER_BUTTON_INVALID || name.empty()) b.button = button;
    }
  }
  return loaded;
}

void KeyBindings::Save(PrefStore& prefs) const {
  for (const KeyBinding& b : _bindings) {
    const KeyBinding* d = Defaults().Find(b.action);
    // An action back at its defaults loses its stored entries, so it follows the default table on
    // the next Load. If either the keys or the button differ, both are written.
    if (d && d->keys == b.keys && d->button == b.button) {
      prefs.DeleteKey(KeysKey(b.action));
      prefs.DeleteKey(PadKey(b.action));
      continue;
    }
    std::string names;
    for (SDL_Scancode k : b.keys) names += (names.empty() ? "" : ",") + std::string(SDL_GetScancodeName(k));
    prefs.SetString(KeysKey(b.action), names);
    const char* button = SDL_GameControllerGetStringForButton(b.button);
    // SDL returns null for an invalid button; it is stored as "", which Load reads as no button.
    prefs.SetString(PadKey(b.action), button ? button : "");
  }
}

// The pointer leads into _bindings, so it holds only while the table is not resized or replaced.
const KeyBinding* KeyBindings::Find(const std::string& action) const {
  for (const KeyBinding& b : _bindings)
    if (b.action == action) return &b;
  return nullptr;
}

// The first match in table order wins. The returned text belongs to the binding, so it must not
// outlive this table.
const char* KeyBindings::ActionForKey(SDL_Scancode key) const {
  for (const KeyBinding& b : _bindings)
    for (SDL_Scancode k : b.keys)
      if (k == key) return b.action.c_str();
  return nullptr;
}

const char* KeyBindings::ActionForButton(SDL_GameControllerButton button) const {
  // Without this check, "no button" would match the first action that has none, Walk forward in
  // the defaults.
  if (button == SDL_CONTROLLER_BUTTON_INVALID) return nullptr;
  for (const KeyBinding& b : _bindings)
    if (b.button == button) return b.action.c_str();
  return nullptr;
}

bool KeyBindings::IsMove(const std::string& action) {
  return action == Input::MOVE_FORWARD || action == Input::MOVE_BACK || action == Input::MOVE_LEFT ||
         action == Input::MOVE_RIGHT;
}

// Each direction counts once however many of its keys are down: W and Up together give y = 1.
// Opposite directions cancel, and forward with right gives (1, 1), which is not normalized.
Vector2 KeyBindings::MoveForKeys(const std::set<SDL_Scancode>& held) const {
  auto any = [&](const char* action) {
    const KeyBinding* b = Find(action);
    if (!b) return false;
    for (SDL_Scancode k : b->keys)
      if (held.count(k)) return true;
    return false;
  };
  Vector2 move;
  if (any(Input::MOVE_FORWARD)) move.y += 1;
  if (any(Input::MOVE_BACK)) move.y -= 1;
  if (any(Input::MOVE_RIGHT)) move.x += 1;
  if (any(Input::MOVE_LEFT)) move.x -= 1;
  return move;
}

// Replaces the whole key list, so a second default key such as Up is lost. Another action already
// using the key keeps it.
bool KeyBindings::BindKey(const std::string& action, SDL_Scancode key) {
  for (KeyBinding& b : _bindings)
    if (b.action == action) {
      b.keys = {key};
      return true;
    }
  return false;
}

bool KeyBindings::BindButton(const std::string& action, SDL_GameControllerButton button) {
  for (KeyBinding& b : _bindings)
    if (b.action == action) {
      b.button = button;
      return true;
    }
  return false;
}

// Adds one entry per shared key or button, so the same action can appear more than once. With the
// defaults and Jump rebound to E, the result for "jump" is "Use (E)".
std::vector<std::string> KeyBindings::ConflictsOf(const std::string& action) const {
  std::vector<std::string> found;
  const KeyBinding* mine = Find(action);
  if (!mine) return found;
  for (const KeyBinding& other : _bindings) {
    if (other.action == action) continue;
    for (SDL_Scancode k : mine->keys)
      for (SDL_Scancode o : other.keys)
        if (k == o) found.push_back(other.label + " (" + SDL_GetScancodeName(k) + ")");
    // Many actions have no button, and sharing that is no conflict.
    if (mine->button != SDL_CONTROLLER_BUTTON_INVALID && mine->button == other.button)
      found.push_back(other.label + " (" + ButtonName(other) + ")");
  }
  return found;
}

std::string KeyBindings::KeyNames(const KeyBinding& binding) {
  std::string names;
  for (SDL_Scancode k : binding.keys) names += (names.empty() ? "" : ", ") + std::string(SDL_GetScancodeName(k));
  return names.empty() ? "-" : names;
}

// Both a null and an empty name show as "-", so a table cell is not left blank.
std::string KeyBindings::ButtonName(const KeyBinding& binding) {
  const char* name = SDL_GameControllerGetStringForButton(binding.button);
  return name && *name ? name : "-";
}

std::string KeyBindings::ControlsMarkdown() const {
  std::string text = "| Action | Keys | Controller |\n|---|---|---|\n";
  for (const KeyBinding& b : _bindings) text += "| " + b.label + " | " + KeyNames(b) + " | " + ButtonName(b) + " |\n";
  return text;
}

}  // namespace hush
