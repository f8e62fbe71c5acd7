// The achievements subsystem's registrations: one line per component type, data
// struct and static reset (see platform/engine/Registry.h and StaticState.h).
#include "achievements/Achievements.h"
#include "core/HubService.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"

namespace hush {

void RegisterAchievements(Registry& registry) {
  HUSH_ADD(registry, EventAch);
  HUSH_ADD(registry, ShowAch);
  HUSH_ADD(registry, Achievements);
  HubService(registry, "achievements", &GameController::achievements);
  HUSH_ADD(registry, TrigAch);
}

}  // namespace hush
