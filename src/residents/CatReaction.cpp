/*
 * Each physics step of contact reads the weapon number in hand, then `give` picks the path: report
 * to the cat, or feed it once.
 */
#include "residents/CatReaction.h"

#include "achievements/Achievements.h"
#include "core/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"
#include "residents/Cat.h"
#include "residents/HubWeapons.h"
#include "weapons/PlayerWeapons.h"

namespace hush {

void CatReaction::OnTriggerStay(Collider& other) {
  Cat* c = cat.Get();
  // A cat already running is neither told nor fed.
  if (all || !c || c->run || !other.CompareTag("Player")) return;
  PlayerWeapons* weapons = HubWeapons();
  // Without an inventory the number is 0, so against the default weaponNumber of 12 the cat is
  // told the fish is not in hand.
  const int current = weapons ? weapons->CurrentWeapon() : 0;
  if (!give) {
    c->SeePlayer(current == weaponNumber);
    return;
  }
  // Feeding hands the fish over, so it needs an inventory to take it from.
  if (!weapons || current != weaponNumber) return;
  c->GiveFish();
  if (Achievements* ach = Achievements::Current()) ach->GetAch(achEnum::cat);
  if (GameObject* dropped = weapons->DropWeapon(current)) Destroy(*dropped);
  all = true;
}

HUSH_REGISTER(CatReaction) {
  type.Base<SceneScript>();
  type.Field("cat", &CatReaction::cat);
  type.Field("give", &CatReaction::give);
  type.Field("weaponNumber", &CatReaction::weaponNumber);
  type.Field("all", &CatReaction::all);
}

}  // namespace hush
