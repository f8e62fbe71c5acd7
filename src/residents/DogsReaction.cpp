/*
 * Each physics step of contact checks for the sausage in hand, then either reports it to the dogs
 * or, where `give` is set, feeds them and uses the volume up.
 */
#include "residents/DogsReaction.h"

#include "achievements/Achievements.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"
#include "residents/Dogs.h"
#include "residents/HubWeapons.h"
#include "weapons/WeaponNumbers.h"

namespace hush {

void DogsReaction::OnTriggerStay(Collider& other) {
  if (all || (Out(0) && Out(1)) || !other.CompareTag("Player")) return;
  PlayerWeapons* weapons = HubWeapons();
  const bool sausage = weapons && weapons->CurrentWeapon() == WeaponNumbers::SAUSAGE;
  if (!give) {
    for (const Ref<Dogs>& dog : dogs)
      if (Dogs* d = dog.Get()) d->SeePlayer(sausage);
    return;
  }
  // Past this line `weapons` is not null, because `sausage` is true only with an inventory;
  // DropWeapon below relies on that.
  if (!sausage) return;
  // Every dog is fed in this one step; a dog that is out ignores it.
  for (const Ref<Dogs>& dog : dogs)
    if (Dogs* d = dog.Get()) d->GiveKolbasa();
  if (Achievements* ach = Achievements::Current()) ach->GetAch(achEnum::dogs);
  if (GameObject* dropped = weapons->DropWeapon(WeaponNumbers::SAUSAGE)) Destroy(*dropped);
  all = true;
}

// With one dog in the list, Out(1) is true and entry 0 alone decides whether the volume still
// reacts.
bool DogsReaction::Out(size_t index) const {
  const Dogs* dog = index < dogs.size() ? dogs[index].Get() : nullptr;
  return !dog || dog->dead;
}

HUSH_REGISTER(DogsReaction) {
  type.Base<SceneScript>();
  type.Field("dogs", &DogsReaction::dogs);
  type.Field("give", &DogsReaction::give);
  type.Field("all", &DogsReaction::all);
}

}  // namespace hush
