#include "residents/RoomFood.h"

#include "core/GameController.h"
#include "platform/engine/Registry.h"
#include "residents/Food.h"

namespace hush {

namespace {

// An item eaten this frame is still a child until the frame ends; it no longer counts.
bool HasFoodLeft(const Transform& plate) {
  for (const Transform* child : plate.children())
    if (!child->gameObject().destroyPending()) return true;
  return false;
}

}  // namespace

void RoomFood::Update() {
  if (eat || HasFoodLeft(transform())) return;
  eat = true;
  StartRoutine(Burp());
}

Routine RoomFood::Burp() {
  co_await WaitForSeconds(BURP_AFTER);
  GameController* hub = GameController::Instance.Get();
  if (Food* food = hub ? hub->food.Get() : nullptr) food->Eat();
}

HUSH_REGISTER(RoomFood) {
  type.Base<SceneScript>();
  type.Field("eat", &RoomFood::eat);
}

}  // namespace hush
