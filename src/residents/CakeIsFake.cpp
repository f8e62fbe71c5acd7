/*
 * Decides, one call at a time, whether the room shows its cake set. HaveCake moves through two
 * lasting flags: firstBell makes the cake reachable, haveCake records the delivery and starts
 * DropCake, which later takes the cake from the player.
 */
#include "residents/CakeIsFake.h"

#include "core/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/kit/WeaponPickupItem.h"
#include "platform/physics/BoxCollider.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponNumbers.h"

namespace hush {

namespace {

PlayerWeapons* Weapons() {
  GameController* hub = GameController::Instance.Get();
  return hub ? hub->playerWeapons.Get() : nullptr;
}

}  // namespace

bool CakeIsFake::HaveCake() {
  if (haveCake) return true;
  // The first call returns false even if the player already holds a cake.
  if (!firstBell) {
    if (BoxCollider* c = cake.Get()) c->SetEnabled(true);
    firstBell = true;
    return false;
  }
  PlayerWeapons* weapons = Weapons();
  if (!weapons || weapons->currentWeapon != WeaponNumbers::CAKE) return false;
  StartRoutine(DropCake());
  // Later calls now return true at the top, so DropCake starts only once.
  haveCake = true;
  return true;
}

// Only the cake falls: a weapon picked meanwhile stays in the player's hands,
// and a cake no longer owned leaves nothing to drop.
Routine CakeIsFake::DropCake() {
  co_await WaitForSeconds(DROP_AFTER);
  PlayerWeapons* weapons = Weapons();
  if (!weapons || !weapons->HaveWeapon(WeaponNumbers::CAKE)) co_return;
  Ref<GameObject> dropped(weapons->DropWeapon(WeaponNumbers::CAKE));
  if (!dropped) co_return;
  // Without its pickup component the fallen cake cannot be taken back during its last 2 seconds.
  if (WeaponPickupItem* pickUp = dropped->GetComponent<WeaponPickupItem>()) Destroy(*pickUp);
  co_await WaitForSeconds(GONE_AFTER);
  // The Ref is read again because the object may have been destroyed during the wait.
  if (GameObject* gone = dropped.Get()) Destroy(*gone);
}

HUSH_REGISTER(CakeIsFake) {
  type.Base<SceneScript>();
  type.Field("cake", &CakeIsFake::cake);
  type.Property("firstBell", &CakeIsFake::wasAnswered);
  type.Property("haveCake", &CakeIsFake::isDelivered);
}

}  // namespace hush
