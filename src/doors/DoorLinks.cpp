/*
 * Forwards the doors' requests to the weapon inventory or the key manager. The target is looked up
 * on each call and never kept; without one, the query answers 0 and the operations do nothing.
 */
#include "doors/DoorLinks.h"

#include "platform/engine/Engine.h"
#include "platform/kit/WeaponInventory.h"

namespace hush {

int DoorLinks::CurrentWeapon() {
  const WeaponInventory* weapons = WeaponInventory::Find();
  return weapons ? weapons->CurrentWeapon() : 0;
}

void DoorLinks::PutAwayWeapon() {
  if (WeaponInventory* weapons = WeaponInventory::Find()) weapons->PutAwayWeapon();
}

void DoorLinks::TakeBackWeapon() {
  if (WeaponInventory* weapons = WeaponInventory::Find()) weapons->TakeBackWeapon();
}

void DoorLinks::Unlock(int num) {
  if (auto* keys = FindObjectOfType<KeyUnlocker>()) keys->Unlock(num);
}

}  // namespace hush
