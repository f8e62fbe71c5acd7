/*
 * One use logs the event, plays the sound, adds the fuel and removes the item, all in a single
 * call.
 */
#include "residents/FoodObj.h"

#include "core/GameController.h"
#include "fuel/FuelService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/services/Analytics.h"
#include "residents/Food.h"

namespace hush {

void FoodObj::Use() {
  if (eaten) return;
  eaten = true;
  Analytics::CustomEvent(EVENT);
  GameController* hub = GameController::Instance.Get();
  // Only the sound needs the hub; without it the fuel is still added.
  if (Food* food = hub ? hub->food.Get() : nullptr) food->Eat(drink);
  FuelService::AddFuel01(FUEL);
  Destroy(gameObject());
}

HUSH_REGISTER(FoodObj) {
  type.Base<UsableItem>();
  type.Field("drink", &FoodObj::drink);
}

}  // namespace hush
