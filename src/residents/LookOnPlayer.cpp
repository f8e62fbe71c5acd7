#include "residents/LookOnPlayer.h"

#include "core/GameController.h"
#include "platform/engine/Registry.h"

namespace hush {

void LookOnPlayer::Update() {
  GameController* hub = GameController::Instance.Get();
  if (!hub || !hub->player) return;
  const Vector3 target = hub->player->position();
  if ((target - transform().position()).SqrMagnitude() < 1e-8f) return;  // no way to face a point it stands on
  transform().LookAt(target);
}

HUSH_REGISTER(LookOnPlayer) { type.Base<SceneScript>(); }

}  // namespace hush
