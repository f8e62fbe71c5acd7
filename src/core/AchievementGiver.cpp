/*
 * Finds the receiver of a grant through the hub's achievements reference, then by a scene search;
 * with neither, the grant is dropped.
 */
#include "core/AchievementGiver.h"

#include "core/GameController.h"
#include "platform/engine/Engine.h"

namespace hush {

void AchievementGiver::Grant(int32_t number) {
  GameController* hub = GameController::Instance.Get();
  AchievementGiver* giver = hub ? hub->achievements.As<AchievementGiver>() : nullptr;
  if (!giver) giver = FindObjectOfType<AchievementGiver>();
  if (giver) giver->GetAch(number);
}

}  // namespace hush
