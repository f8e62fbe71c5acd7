#include "platform/kit/WeaponPickupItem.h"

#include <algorithm>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/kit/KitWeapon.h"
#include "platform/kit/WeaponInventory.h"
#include "platform/physics/Collider.h"

namespace hush {

void WeaponPickupItem::OnTriggerEnter(Collider& other) {
  if (pickUpOnTouch && other.CompareTag("Player")) PickUp();
}

// One that stays (a weapon wheel's entry) hands its entry over every time, so
// a weapon dropped or fed to an animal can be had again.
bool WeaponPickupItem::PickUp() {
  if (_taken && removeOnPickUp) return false;
  _taken = true;
  if (WeaponInventory* inventory = WeaponInventory::Find()) HandOver(*inventory);
  if (pickUpSound)
    if (GameObject* player = FindWithTag("Player"))
      if (auto* source = player->GetComponent<AudioSource>()) source->PlayOneShot(pickUpSound);
  onPicked.Invoke();
  if (removeOnPickUp) Destroy(gameObject());
  return true;
}

// The buttons come first so the touch player can attack with the very first
// weapon taken; the select buttons only make sense from the second one on.
void WeaponPickupItem::HandOver(WeaponInventory& inventory) {
  inventory.ShowMobileActionButtons();
  if (inventory.TotalWeapons() > 0) inventory.ShowMobileSelectButtons();
  KitWeapon* entry = FindEntry(inventory, weaponNumber);
  if (!entry) return;
  DropToMakeRoom(inventory, *entry);
  entry->haveWeapon = true;
  if (ammoAmount > 0)
    entry->ammo = entry->maxAmmo > 0 ? std::min(entry->ammo + ammoAmount, entry->maxAmmo) : entry->ammo + ammoAmount;
  inventory.SelectNumber(weaponNumber);
  inventory.UpdateTotalWeapons();
}

KitWeapon* WeaponPickupItem::FindEntry(WeaponInventory& inventory, int number) {
  for (KitWeapon* weapon : inventory.component().gameObject().GetComponentsInChildren<KitWeapon>(true))
    if (weapon->weaponNumber == number) return weapon;
  return nullptr;
}

// A full inventory trades the entry in hand for the new one.
void WeaponPickupItem::DropToMakeRoom(WeaponInventory& inventory, const KitWeapon& entry) {
  if (entry.haveWeapon || !entry.addsToTotalWeapons) return;
  if (inventory.TotalWeapons() < inventory.MaxWeapons()) return;
  const int current = inventory.CurrentWeapon();
  KitWeapon* inHand = FindEntry(inventory, current);
  if (current != 0 && inHand && inHand->droppable && !inHand->doNotDrop) inventory.DropNumber(current);
}

HUSH_REGISTER(WeaponPickupItem) {
  type.Base<SceneScript>();
  type.Field("weaponNumber", &WeaponPickupItem::weaponNumber);
  type.Field("pickUpOnTouch", &WeaponPickupItem::pickUpOnTouch);
  type.Field("ammoAmount", &WeaponPickupItem::ammoAmount);
  type.Field("removeOnPickUp", &WeaponPickupItem::removeOnPickUp);
  type.Field("pickUpSound", &WeaponPickupItem::pickUpSound);
  type.Field("onPicked", &WeaponPickupItem::onPicked);
  type.Property("taken", &WeaponPickupItem::taken);
  type.Op("PickUp", &WeaponPickupItem::PickUp);
}

}  // namespace hush
