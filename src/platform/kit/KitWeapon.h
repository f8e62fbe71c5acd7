#pragma once
// KitWeapon: one entry of the player's inventory: a melee weapon, a tool or a
// carried item (food). It holds what the inventory needs to know about the
// entry (owned, selectable, droppable, its number, ammunition, lights,
// animators, the object it drops as) and, for weapons with damage, the attack:
// on the attack press the swing plays and, a moment later, whatever is in
// front of the player within range takes the blow: its HealthComponent, its
// BreakableProp and every HitReceiver of the game on it; a loose rigid body
// is pushed. Carried items have no damage and never attack.
#include <memory>

#include "platform/engine/SceneScript.h"

namespace hush {

class Animator;
class AudioClip;
class AudioSource;
class Light;
class MeshRenderer;
class PlayerAvatar;
class PlayerInput;
class PlayerWalker;
struct RaycastHit;

class KitWeapon : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // --- operations --------------------------------------------------------------
  // Starts an attack now if the weapon can attack; true when it started.
  bool Attack();
  // Makes the weapon ready after it has been brought into the hands.
  void InitializeWeapon();
  // The "Reload" routine: refills the clip after reloadTime.
  void StartReload();
  void StopReload();
  bool IsReloading() const { return IsRoutineRunning(_reload); }
  // Lands one blow now on what is in front of the aim (no swing, no delay).
  // Returns the object struck, or null when the blow met nothing.
  GameObject* Strike();

  // --- queries -----------------------------------------------------------------
  bool canAttack() const { return damage > 0; }

  // --- inventory properties (scene-set) ----------------------------------------------
  bool haveWeapon = false;  // owned
  bool selectable = true;   // reachable by next / previous
  bool droppable = true;
  bool doNotDrop = false;          // dropping would duplicate it
  bool addsToTotalWeapons = true;  // counts towards the carried total
  int weaponNumber = 0;            // index in the inventory's weapon order
  int ammo = 0;
  int maxAmmo = 0;
  bool useLight = false;
  Ref<MeshRenderer> lightConeMesh;
  Ref<Light> spot;
  Ref<Light> point;
  int bulletsToReload = 0;
  int bulletsPerClip = 0;
  int bulletsReloaded = 0;
  float reloadTime = 1.5f;
  Ref<Animator> weaponAnimator;  // the weapon's own controller
  Ref<Animator> cameraAnimator;  // the camera's controller for this weapon
  bool sprintAnimState = false;
  bool sprintState = false;
  bool verticalWeapon = false;
  bool isOffhandThrow = false;
  Ref<GameObject> dropObj;  // template spawned when the entry is dropped
  Ref<GameObject> muzzleFlash;
  bool attacking = false;  // a swing is under way

  // --- the blow (scene-set) ------------------------------------------------------------
  float damage = 25;
  float range = 1.8f;       // metres from the eyes
  float hitRadius = 0.15f;  // forgiving aim: a thin sphere, not a ray
  float attackRate = 0.6f;  // seconds from one swing to the next
  float hitDelay = 0.15f;   // swing start to the moment it lands
  float hitForce = 4;       // impulse on the body part or loose object
  int hitMask = ~0;         // physics layers a blow can reach
  std::shared_ptr<AudioClip> swingSound;
  std::shared_ptr<AudioClip> hitSound;
  Ref<AudioSource> audioSource;  // found on the object when empty
  Ref<Transform> aim;            // the eyes; the main camera when empty

 private:
  void FindPlayer();
  Routine Swing();
  Routine Reload();
  bool MayAttackNow() const;
  bool InventorySwitching() const;
  Transform* AimTransform() const;
  Transform* PlayerTransform() const;
  bool FindTarget(RaycastHit& hit) const;
  void DeliverBlow(const RaycastHit& hit, Vector3 direction);
  void PlaySound(const std::shared_ptr<AudioClip>& clip) const;
  void Trigger(const Ref<Animator>& animator, const char* name) const;

  Ref<PlayerInput> _input;
  Ref<PlayerWalker> _walker;
  Ref<PlayerAvatar> _avatar;
  RoutineHandle _swing;
  RoutineHandle _reload;
  float _nextAttackTime = 0;
};

}  // namespace hush
