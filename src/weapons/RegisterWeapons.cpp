// The weapons subsystem's registrations: one line per component type, data
// struct and static reset (see platform/engine/Registry.h and StaticState.h).
#include "core/HubService.h"
#include "doors/DoorLinks.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"
#include "weapons/KeyManager.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/circle.h"

namespace hush {

void RegisterWeapons(Registry& registry) {
  HUSH_ADD(registry, PlayerWeapons);
  HubService(registry, "playerWeapons", &GameController::playerWeapons);
  HUSH_ADD(registry, KeyManager);
  HUSH_ADD_RESET(registry, KeyManager);
  HubService(registry, "keyManager", &GameController::keyManager);
  // The locks and the ladder ask the doors' hook whether the player has the key.
  DoorLinks::keyHave = [] { return KeyManager::keyHave; };
  HUSH_ADD(registry, Key);
  HUSH_ADD(registry, KeyHandIK);
  HUSH_ADD(registry, HandIK);
  HUSH_ADD(registry, circle);
  HubService(registry, "weaponSelector", &GameController::weaponSelector);
  HUSH_ADD(registry, ObjectLocked);
}

}  // namespace hush
