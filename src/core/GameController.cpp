#include "core/GameController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"
#include "platform/services/Log.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreService.h"

namespace hush {
namespace {

// The first active component in the loaded scenes whose registered type is
// (or derives from) `typeName`.
Component* FindFirstOfTypeName(const std::string& typeName) {
  const Registry& registry = Registry::Get();
  for (const auto& scene : Engine::Current().scenes())
    for (const auto& object : scene->objects()) {
      if (object->destroyPending() || !object->activeInHierarchy()) continue;
      for (const auto& c : object->components())
        if (registry.IsA(*c, typeName)) return c.get();
    }
  return nullptr;
}

// A reference that names only an object ("@/Weapons") lands on its first
// component; take the one of the expected type on that object instead.
void SettleOnType(Ref<Component>& ref, const std::string& typeName) {
  Component* current = ref.Get();
  if (!current || Registry::Get().IsA(*current, typeName)) return;
  ref.Reset();
  for (const auto& c : current->gameObject().components())
    if (Registry::Get().IsA(*c, typeName)) {
      ref.Reset(c.get());
      return;
    }
  Log::Warning(current->gameObject().name() + ": no " + typeName + " there for the game controller");
}

void FindByName(Ref<Component>& ref, const std::string& typeName) {
  SettleOnType(ref, typeName);
  if (!ref) ref.Reset(FindFirstOfTypeName(typeName));
}

}  // namespace

void GameController::Awake() {
  Instance.Reset(this);
  FindServices();
}

void GameController::FindServices() {
  if (!scoreService) scoreService.Reset(FindObjectOfType<ScoreService>());
  FindByName(weaponSelector, "circle");
  FindByName(achievements, "Achievements");
  FindByName(playerWeapons, "PlayerWeapons");
  FindByName(soundsOnFloor, "SoundsOnFloor");
  FindByName(food, "Food");
  FindByName(keyManager, "KeyManager");
  FindByName(codePanel, "CodePanel");
  FindByName(paper, "Paper");
  if (!player)
    if (GameObject* tagged = FindWithTag("Player")) player.Reset(&tagged->transform());
  SettleOnType(superHit, "SuperHitService");  // scene-set only: never searched for
  SettleOnType(seniorKey, "KeyHandIK");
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
    if (Component* keyHand = seniorKey.Get()) Registry::Get().Call(*keyHand, "EnableKeyHand", nullptr);
  // Equality, not at-least: later eliminations must not re-open the end.
  if (eliminatedNoiseSourcesCount == allNoiseSourcesCount)
    if (GameObject* trigger = gameOverTrigger.Get()) trigger->SetActive(true);
}

HUSH_REGISTER(GameController) {
  type.Base<SceneScript>();
  type.Field("superHit", &GameController::superHit);
  type.Field("scoreService", &GameController::scoreService);
  type.Field("weaponSelector", &GameController::weaponSelector);
  type.Field("achievements", &GameController::achievements);
  type.Field("playerWeapons", &GameController::playerWeapons);
  type.Field("soundsOnFloor", &GameController::soundsOnFloor);
  type.Field("food", &GameController::food);
  type.Field("keyManager", &GameController::keyManager);
  type.Field("codePanel", &GameController::codePanel);
  type.Field("paper", &GameController::paper);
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
