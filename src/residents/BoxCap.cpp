/*
 * Opens the cap when the player's current weapon is the bomb tool; with another weapon, or without
 * a hub, it stays as it was.
 */
#include "residents/BoxCap.h"

#include "core/GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponNumbers.h"

namespace hush {

void BoxCap::Use() {
  GameController* hub = GameController::Instance.Get();
  PlayerWeapons* weapons = hub ? hub->playerWeapons.Get() : nullptr;
  // Owning the tool is not enough: it must be the weapon selected now.
  if (!weapons || weapons->currentWeapon != WeaponNumbers::BOMB_TOOL) return;
  if (GameObject* hint = sprite.Get()) hint->SetActive(false);
  if (BoxCollider* bomb = bombTrigger.Get()) bomb->SetEnabled(true);
  if (AudioSource* s = source.Get(); s && clip) s->PlayOneShot(clip);
  // The cap is switched off, not destroyed, and nothing here switches it on again.
  gameObject().SetActive(false);
}

HUSH_REGISTER(BoxCap) {
  type.Base<UsableItem>();
  type.Field("sprite", &BoxCap::sprite);
  type.Field("bombTrigger", &BoxCap::bombTrigger);
  type.Field("source", &BoxCap::source);
  type.Field("clip", &BoxCap::clip);
}

}  // namespace hush
