// The weapons subsystem's registrations: one line per component type, data
// struct and static reset (see platform/engine/Registry.h and StaticState.h).
#include "core/HubService.h"
#include "platform/engine/Registry.h"
#include "weapons/PlayerWeapons.h"
#include "platform/engine/StaticState.h"

namespace hush {

void RegisterWeapons(Registry& registry) {
  HUSH_ADD(registry, PlayerWeapons);
  HubService(registry, "playerWeapons", &GameController::playerWeapons);
}

}  // namespace hush
