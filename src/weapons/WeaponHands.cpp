/*
 * Carries out both halves of a weapon switch on the state that PlayerWeapons holds. PutAwayCurrent
 * ends what the weapon in hand was doing, and Bring walks the whole order, passing one entry to
 * TakeUp and the others to PutAway. TakeUp then rewires the aimer, avatar, camera and inventory to
 * the new entry, so PutAwayCurrent has to run before Bring while the old weapon is still the
 * current one.
 */
#include "weapons/WeaponHands.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Time.h"
#include "platform/kit/KitWeapon.h"
#include "platform/kit/PlayerAvatar.h"
#include "platform/kit/PlayerCamera.h"
#include "platform/kit/PlayerWalker.h"
#include "platform/kit/WeaponAimer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "weapons/PlayerWeapons.h"

namespace hush {
// Zoom, lights and a reload in progress go with the entry being put away.
void WeaponHands::PutAwayCurrent(PlayerWeapons& w) {
  if (PlayerAvatar* avatar = w._avatar.Get()) avatar->zoomed = false;
  KitWeapon* current = w._weapon.Get();
  if (!current) return;
  if (current->useLight) {
    if (MeshRenderer* cone = current->lightConeMesh.Get()) cone->SetEnabled(false);
    if (Light* spot = current->spot.Get()) spot->SetEnabled(false);
    if (Light* point = current->point.Get()) point->SetEnabled(false);
  }
  WeaponAimer* aimer = w._aimer.Get();
  // Needs the aimer's reloading flag, so it comes before the flag is cleared below. Where
  // bulletsToReload equals bulletsPerClip, the animator and the reloaded count are left alone.
  if (aimer && aimer->reloading && current->bulletsToReload != current->bulletsPerClip) {
    Trigger(current->weaponAnimator.Get(), "Neutral");
    current->bulletsReloaded = 0;
  }
  if (aimer) aimer->reloading = false;
  current->StopReload();
}

void WeaponHands::Bring(PlayerWeapons& w, int index, bool endOffhandThrow) {
  for (int number = 0; number < w.WeaponCount(); ++number) {
    GameObject* entry = w.weaponOrder[static_cast<size_t>(number)].Get();
    // Empty places are skipped but keep their number, so an index always means the same place in
    // the order.
    if (!entry) continue;
    if (number == index)
      TakeUp(w, index, *entry, w.Entry(number), endOffhandThrow);
    else
      PutAway(w, *entry, w.Entry(number));
  }
}

void WeaponHands::PutAway(PlayerWeapons& w, GameObject& entry, KitWeapon* weapon) {
  entry.transform().SetPosition(w.transform().position());
  // The trigger goes out while the object is still active; deactivating it comes last.
  if (entry.activeSelf()) {
    if (weapon) Trigger(weapon->weaponAnimator.Get(), "SprintBack");
    if (KitWeapon* current = w._weapon.Get()) current->sprintAnimState = false;
  }
  if (weapon) weapon->sprintState = false;
  entry.SetActive(false);
}

void WeaponHands::TakeUp(PlayerWeapons& w, int index, GameObject& entry, KitWeapon* weapon, bool endOffhandThrow) {
  if (WeaponAimer* aimer = w._aimer.Get()) {
    aimer->gunObj.Reset(&entry);
    aimer->gun.Reset(&entry.transform());
  }
  if (PlayerAvatar* avatar = w._avatar.Get()) avatar->currentWeapon.Reset(&entry);
  if (PlayerCamera* control = w._camera.Get()) control->weapon.Reset(weapon);
  w._weapon.Reset(weapon);
  entry.SetActive(true);
  // Dates the switch half a second back: at time 12 the switch counts as made at 11.5.
  if (weapon && endOffhandThrow) {
    weapon->isOffhandThrow = true;
    w.switchTime = Time::time() - 0.5f;
  }
  if (weapon) weapon->InitializeWeapon();
  w.currentWeapon = index;
  // Always from its own rest pose, so taking the same entry again never shifts it.
  entry.transform().SetLocalPosition(w._rest[static_cast<size_t>(index)]);
  Animator* animator = weapon ? weapon->weaponAnimator.Get() : nullptr;
  // During the quiet time after a level load the aimer's switchMove and the sprint state stay
  // untouched.
  if (Time::timeSinceLevelLoad() <= PlayerWeapons::LOAD_QUIET) {
    Trigger(animator, "IdleForward");
    return;
  }
  if (WeaponAimer* aimer = w._aimer.Get()) aimer->switchMove = 0;
  const bool sprintLike = w.SprintLike();
  Trigger(animator, sprintLike ? "SprintBack" : "SwitchReverse");
  if (sprintLike && weapon) weapon->sprintAnimState = false;
}

// Accepts a null animator, so callers pass on whatever they hold without checking it.
void WeaponHands::Trigger(Animator* animator, const char* name) {
  if (animator) animator->SetTrigger(name);
}

Animator* WeaponHands::MainCameraAnimator() {
  Camera* camera = Camera::main();
  return camera ? camera->gameObject().GetComponent<Animator>() : nullptr;
}

}  // namespace hush
