// The core subsystem's registrations: one line per component type, data
// struct and static reset (see platform/engine/Registry.h and StaticState.h).
#include "core/GameController.h"
#include "core/KitHooks.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"
#include "scoring/ScoreService.h"

namespace hush {

void RegisterCore(Registry& registry) {
  HUSH_ADD(registry, GameController);
  HUSH_ADD(registry, GameOver);
  HUSH_ADD(registry, GameOver1);
  HUSH_ADD(registry, LoadScoreMainMenu);
  HUSH_ADD(registry, NoiseSource);
  HUSH_ADD(registry, SeniorKeyHand);
  HUSH_ADD(registry, SuperHitSource);
  HUSH_ADD(registry, UsableItem);
  HUSH_ADD_RESET(registry, GameController);
  KitHooks::Install();
  // Markers and HUDs in scoring reach the hub's score service through this.
  ScoreService::current = [] {
    GameController* hub = GameController::Instance.Get();
    return hub ? hub->scoreService.Get() : nullptr;
  };
}

}  // namespace hush
