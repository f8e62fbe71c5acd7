#include "residents/Achievement.h"

#include "core/GameController.h"
#include "platform/engine/Registry.h"

namespace hush {

void Achievement::Grant(int32_t id) {
  GameController* hub = GameController::Instance.Get();
  if (Component* feats = hub ? hub->achievements.Get() : nullptr) Registry::Get().Call(*feats, "GetAch", id);
}

}  // namespace hush
