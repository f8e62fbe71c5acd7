#pragma once
// DoorLinks: how the doors reach parts of the game that are built after them
// (the weapon inventory, the key manager, the achievements, the cake and the
// zombie's groan). Those classes are unknown here, so the doors hold them as
// plain components and call their operations by registered name; an empty
// reference or a missing operation skips the step. The seams, one by one:
//   - keyHave: the key manager installs `DoorLinks::keyHave = [] { return
//     KeyManager::keyHave; }`; until it does, the player carries no key.
//   - the player's weapons (GameController::Instance->playerWeapons): the
//     field "currentWeapon" is read by name; "SelectWeapon" is called with the
//     weapon number alone (an inventory registers it as the routine started
//     with both off-hand flags false) and "PrevWeapon" with no argument.
//   - a component on the same object that answers an operation ("HaveCake" of
//     the cake set, "Sound" of the zombie's groan) is found by that operation.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Ref.h"

namespace hush {

class Component;
class GameObject;

class DoorLinks {
 public:
  // --- hooks other subsystems install ---------------------------------------------
  static inline std::function<bool()> keyHave;

  // --- queries ---------------------------------------------------------------------
  static bool KeyHave() { return keyHave && keyHave(); }
  // The number of the weapon in the player's hands; 0 (empty hands) without an inventory.
  static int CurrentWeapon();
  // The first component of `object` whose type offers `op`, or null.
  static Component* FindAnswering(const GameObject& object, const std::string& op);

  // --- operations --------------------------------------------------------------------
  static void SelectWeapon(int index);
  static void PrevWeapon();
  // Calls `op` by name; false when there is no target or no such operation.
  static bool Call(Component* target, const std::string& op, const nlohmann::json& arg = nullptr,
                   nlohmann::json* result = nullptr);

  // --- hub services ------------------------------------------------------------------
  static Component* PlayerWeapons();
  static Component* KeyManager();
  static Component* Achievements();
};

}  // namespace hush
