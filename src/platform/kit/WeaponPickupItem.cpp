#include "platform/kit/WeaponPickupItem.h"

#include <algorithm>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/kit/InventoryLink.h"
#include "platform/kit/KitWeapon.h"
#include "platform/physics/Collider.h"

namespace hush {

void WeaponPickupItem::OnTriggerEnter(Collider& other) {
  if (pickUpOnTouch && other.CompareTag("Player")) PickUp();
}

bool WeaponPickupItem::PickUp() {
  if (_taken) return false;
  _taken = true;
  if (Component* inventory = InventoryLink::Find()) HandOver(*inventory);
  if (pickUpSound)
    if (GameObject* player = FindWithTag("Player"))
      if (auto* source = player->GetComponent<AudioSource>()) source->PlayOneShot(pickUpSound);
  onPicked.Invoke();
  if (removeOnPickUp) Destroy(gameObject());
  return true;
}

// The buttons come first so the touch player can attack with the very first
// weapon taken; the select buttons only make sense from the second one on.
void WeaponPickupItem::HandOver(Component& inventory) {
  InventoryLink::Call(inventory, "ShowMobileActionButtons");
  if (InventoryLink::ReadInt(inventory, "totalWeapons") > 0)
    InventoryLink::Call(inventory, "ShowMobileSelectButtons");
  KitWeapon* entry = FindEntry(inventory, weaponNumber);
  if (!entry) return;
  DropToMakeRoom(inventory, *entry);
  entry->haveWeapon = true;
  if (ammoAmount > 0) entry->ammo = entry->maxAmmo > 0 ? std::min(entry->ammo + ammoAmount, entry->maxAmmo)
                                                       : entry->ammo + ammoAmount;
  InventoryLink::Call(inventory, "SelectWeapon", weaponNumber);
  InventoryLink::Call(inventory, "UpdateTotalWeapons");
}

KitWeapon* WeaponPickupItem::FindEntry(Component& inventory, int number) {
  for (KitWeapon* weapon : inventory.gameObject().GetComponentsInChildren<KitWeapon>(true))
    if (weapon->weaponNumber == number) return weapon;
  return nullptr;
}

// A full inventory trades the entry in hand for the new one.
void WeaponPickupItem::DropToMakeRoom(Component& inventory, const KitWeapon& entry) {
  if (entry.haveWeapon || !entry.addsToTotalWeapons) return;
  const int maxWeapons = InventoryLink::ReadInt(inventory, "maxWeapons", 10);
  if (InventoryLink::ReadInt(inventory, "totalWeapons") < maxWeapons) return;
  const int current = InventoryLink::ReadInt(inventory, "currentWeapon");
  KitWeapon* inHand = FindEntry(inventory, current);
  if (current != 0 && inHand && inHand->droppable && !inHand->doNotDrop)
    InventoryLink::Call(inventory, "DropWeapon", current);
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
