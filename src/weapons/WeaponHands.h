#pragma once
// WeaponHands: what a switch of the inventory does to the kit around it. The
// entry put away loses its zoom, lights and reload and goes back to the
// inventory's object; the entry brought in becomes the aimer's gun and the
// avatar's and camera's weapon, and its animator hears how it came (out of a
// sprint, a plain switch, or quietly while the level loads).
namespace hush {

class Animator;
class GameObject;
class KitWeapon;
class PlayerWeapons;

struct WeaponHands {
  static void PutAwayCurrent(PlayerWeapons& weapons);
  // Every entry but `index` put away, `index` taken up.
  static void Bring(PlayerWeapons& weapons, int index, bool endOffhandThrow);
  static void Trigger(Animator* animator, const char* name);
  static Animator* MainCameraAnimator();

 private:
  static void PutAway(PlayerWeapons& weapons, GameObject& entry, KitWeapon* weapon);
  static void TakeUp(PlayerWeapons& weapons, int index, GameObject& entry, KitWeapon* weapon, bool endOffhandThrow);
};

}  // namespace hush
