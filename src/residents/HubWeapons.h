#pragma once
// HubWeapons: the player's inventory as the current hub knows it, or null
// (no hub, or no inventory in the scene): the animals' volumes skip then.
#include "core/GameController.h"
#include "weapons/PlayerWeapons.h"

namespace hush {

inline PlayerWeapons* HubWeapons() {
  GameController* hub = GameController::Instance.Get();
  return hub ? hub->playerWeapons.Get() : nullptr;
}

}  // namespace hush
