#include "weapons/Key.h"

#include "core/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "weapons/KeyHandIK.h"
#include "weapons/KeyManager.h"

namespace hush {

// Once taken it is gone, even before the end of the frame removes it.
void Key::Use() {
  if (gameObject().destroyPending()) return;
  if (KeyHandIK* hand = gameObject().GetComponentInParent<KeyHandIK>()) hand->ChangeGiving();
  GameController* hub = GameController::Instance.Get();
  if (KeyManager* keys = hub ? hub->keyManager.Get() : nullptr) keys->TakeKey();
  Destroy(gameObject());
}

HUSH_REGISTER(Key) { type.Base<UsableItem>(); }

}  // namespace hush
