#pragma once
// WeaponPickupItem: a weapon or item lying in the building. The player takes
// it by walking into its trigger or by using it; the inventory then shows the
// touch attack buttons (and the select buttons once a second counted entry is
// carried), the entry of `weaponNumber` becomes owned and is brought into the
// hands, and onPicked fires. The pick-up itself is removed, unless it is set
// to stay: then every pick-up hands the entry over again.
#include <memory>

#include "platform/engine/CallList.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class AudioClip;
class Collider;
class KitWeapon;
class WeaponInventory;

class WeaponPickupItem : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void OnTriggerEnter(Collider& other) override;

  // --- operations --------------------------------------------------------------
  // Hands the entry over to the player's inventory; true when it did (only
  // the first time for a pick-up that removes itself).
  bool PickUp();

  // --- queries -----------------------------------------------------------------
  bool taken() const { return _taken; }

  // --- scene-set fields ----------------------------------------------------------
  int weaponNumber = 0;
  bool pickUpOnTouch = true;  // false: only the use action takes it
  int ammoAmount = 0;         // added to the entry's ammunition
  bool removeOnPickUp = true;
  std::shared_ptr<AudioClip> pickUpSound;
  CallList onPicked;

 private:
  void HandOver(WeaponInventory& inventory);
  static KitWeapon* FindEntry(WeaponInventory& inventory, int number);
  void DropToMakeRoom(WeaponInventory& inventory, const KitWeapon& entry);

  bool _taken = false;
};

}  // namespace hush
