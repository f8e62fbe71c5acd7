#include "core/GameController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreService.h"

namespace hush {

void GameController::Awake() {
  Instance.Reset(this);
  FindServices();
}

void GameController::FindServices() {
  if (!scoreService) scoreService.Reset(FindObjectOfType<ScoreService>());
  for (const ServiceSearch& search : ServiceSearches()) search(*this);
  if (!player)
    if (GameObject* tagged = FindWithTag("Player")) player.Reset(&tagged->transform());
}

void GameController::CountCalmedNeighbor() {
  ++calmedNeighborsCount;
  ShowNeighbors();
}

// Not clamped: calming more than the scene counted shows as 13/12.
void GameController::ShowNeighbors() {
  if (Text* label = neighborsCountText.Get())
    label->SetText(std::to_string(calmedNeighborsCount) + "/" + std::to_string(allNeighborsCount) +
                   " neighbors are calmed down");
}

void GameController::CountEliminatedNoiseSources() {
  ++eliminatedNoiseSourcesCount;
  if (eliminatedNoiseSourcesCount == KEY_HAND_ELIMINATIONS)
    if (SeniorKeyHand* keyHand = seniorKey.Get()) keyHand->EnableKeyHand();
  // Equality, not at-least: later eliminations must not re-open the end.
  if (eliminatedNoiseSourcesCount == allNoiseSourcesCount)
    if (GameObject* trigger = gameOverTrigger.Get()) trigger->SetActive(true);
}

// The other services' fields (weaponSelector, achievements, playerWeapons,
// soundsOnFloor, food, keyManager, codePanel, paper) are added by their own
// subsystems through HubService.
HUSH_REGISTER(GameController) {
  type.Base<SceneScript>();
  type.Field("superHit", &GameController::superHit);
  type.Field("scoreService", &GameController::scoreService);
  type.Field("player", &GameController::player);
  type.Field("gameOverTrigger", &GameController::gameOverTrigger);
  type.Field("allNeighborsCount", &GameController::allNeighborsCount);
  type.Field("calmedNeighborsCount", &GameController::calmedNeighborsCount);
  type.Field("neighborsCountText", &GameController::neighborsCountText);
  type.Field("eliminatedNoiseSourcesCount", &GameController::eliminatedNoiseSourcesCount);
  type.Field("allNoiseSourcesCount", &GameController::allNoiseSourcesCount);
  type.Field("seniorKey", &GameController::seniorKey);
  type.Op("CountCalmedNeighbor", &GameController::CountCalmedNeighbor);
  type.Op("CountEliminatedNoiseSources", &GameController::CountEliminatedNoiseSources);
}

// The hub is never cleared in play (a new scene's hub replaces it); tests start clean.
HUSH_STATIC_RESET(GameController) { GameController::Instance.Reset(); }

}  // namespace hush
