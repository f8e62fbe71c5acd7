/*
 * Drives the bomb's panel as a one-way sequence held in five flags: the two key holes,
 * startAnnihilation once both are filled, animMove while the keys turn, and annihilationMove once
 * the countdown runs. InsertKey fills the holes and starts StartBtn, which ends by arming the
 * bomb; OnBtnSound then starts StartTheEnd. Only animMove is ever cleared here, so a filled hole
 * or a started countdown is final.
 */
#include "residents/AtomicBomb.h"

#include "achievements/Achievements.h"
#include "core/GameOver1.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Analytics.h"
#include "platform/tween/CameraShake.h"

namespace hush {

void AtomicBomb::Awake() { bc.Reset(GetComponent<BoxCollider>()); }

// The panel's objects are set again from the flags at each opening, so keys put in earlier show as
// inserted. The bomb's collider is off while the panel is open, and ClosePanel turns it back on.
void AtomicBomb::OpenPanel() {
  if (annihilationMove) return;
  if (startAnnihilation) {
    for (Ref<GameObject>* on : {&btnOn, &startKey_1, &startKey_2}) Show(*on, true);
    for (Ref<GameObject>* off : {&btnOff, &withoutKey_1, &withKey_1, &withoutKey_2, &withKey_2}) Show(*off, false);
  } else {
    Show(btnOff, true);
    for (Ref<GameObject>* off : {&btnOn, &startKey_1, &startKey_2}) Show(*off, false);
    Show(withKey_1, firstKeyHole);
    Show(withoutKey_1, !firstKeyHole);
    Show(withKey_2, secondKeyHole);
    Show(withoutKey_2, !secondKeyHole);
  }
  if (BoxCollider* c = bc.Get()) c->SetEnabled(false);
  Show(bombPanel, true);
}

// Refused while the keys turn, so the panel stays up until StartBtn has lit the button.
void AtomicBomb::ClosePanel() {
  if (animMove) return;
  if (BoxCollider* c = bc.Get()) c->SetEnabled(true);
  Show(bombPanel, false);
}

// The first key fits either hole; the second hole takes a key only once both are picked up.
void AtomicBomb::InsertKey(bool first) {
  bool& hole = first ? firstKeyHole : secondKeyHole;
  const bool other = first ? secondKeyHole : firstKeyHole;
  if (hole || annihilationMove) return;
  // Inserting a key does not lower keyCounter, so the second hole asks for 2 rather than for one
  // more. With keyCounter 1, InsertKey(true) passes as 1 > 0; InsertKey(false) then tests 1 == 2
  // and is refused.
  if (!(other ? keyCounter == 2 : keyCounter > 0)) return;
  Play(insKey, 1.5f);
  hole = true;
  Show(first ? withoutKey_1 : withoutKey_2, false);
  Show(first ? withKey_1 : withKey_2, true);
  if (firstKeyHole && secondKeyHole) {
    startAnnihilation = true;
    // Holds isArmed false, and the panel open, until StartBtn clears it 0.3 + 0.5 = 0.8 s later.
    animMove = true;
    StartRoutine(StartBtn());
  }
}

Routine AtomicBomb::StartBtn() {
  co_await WaitForSecondsRealtime(TURN_KEYS);
  Play(rotKey, 1.5f);
  Show(withKey_1, false);
  Show(withKey_2, false);
  Show(startKey_1, true);
  Show(startKey_2, true);
  co_await WaitForSecondsRealtime(LIGHT_BUTTON);
  Play(pick, 1.5f);
  Show(btnOff, false);
  Show(btnOn, true);
  animMove = false;
}

void AtomicBomb::OffBtnSound() { Play(btnClick, 1.5f); }

// Only an armed bomb starts, and only once: a second press must not start a second ending.
void AtomicBomb::OnBtnSound() {
  if (!isArmed() || annihilationMove) return;
  Play(btnClick, 1.5f);
  annihilationMove = true;
  // isArmed has just ruled out animMove, so this call does close the panel. It also turns the
  // collider back on, but with annihilationMove set OpenPanel returns at once.
  ClosePanel();
  StartRoutine(StartTheEnd());
}

// Counted from the press, the explosion comes at 10.5 s, the flash at 11.1 s and the end screen at
// 14.1 s. A missing sound, camera or end screen skips only its own step.
Routine AtomicBomb::StartTheEnd() {
  Play(beep, 0.4f);
  if (Achievements* ach = Achievements::Current()) ach->GetAch(achEnum::boom);
  co_await WaitForSecondsRealtime(COUNTDOWN);
  for (Ref<GameObject>& gone : disable) Show(gone, false);
  // The explosion plays on the bomb's own AudioSource, not on `source`, which carries the panel's
  // sounds and the beep.
  if (AudioSource* explosion = GetComponent<AudioSource>()) explosion->Play();
  co_await WaitForSecondsRealtime(FLASH);
  if (GameObject* camera = FindWithTag("MainCamera"))
    if (CameraShake* shake = camera->GetComponent<CameraShake>()) shake->Shake(10, 10, 0.2f, 1);
  Show(whitePanel, true);
  co_await WaitForSecondsRealtime(END_SCREEN);
  Analytics::CustomEvent(EVENT);
  if (GameOver1* end = go1.Get()) end->GameOver(true);
}

void AtomicBomb::Play(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (AudioSource* s = source.Get(); s && clip) s->PlayOneShot(clip, volumeScale);
}

void AtomicBomb::Show(Ref<GameObject>& object, bool on) {
  if (GameObject* o = object.Get()) o->SetActive(on);
}

HUSH_REGISTER(AtomicBomb) {
  type.Base<UsableItem>();
  type.Field("bombPanel", &AtomicBomb::bombPanel);
  type.Field("btnOff", &AtomicBomb::btnOff);
  type.Field("btnOn", &AtomicBomb::btnOn);
  type.Field("withoutKey_1", &AtomicBomb::withoutKey_1);
  type.Field("withoutKey_2", &AtomicBomb::withoutKey_2);
  type.Field("withKey_1", &AtomicBomb::withKey_1);
  type.Field("withKey_2", &AtomicBomb::withKey_2);
  type.Field("startKey_1", &AtomicBomb::startKey_1);
  type.Field("startKey_2", &AtomicBomb::startKey_2);
  type.Field("whitePanel", &AtomicBomb::whitePanel);
  type.Field("disable", &AtomicBomb::disable);
  type.Field("keyCounter", &AtomicBomb::keyCounter);
  type.Field("source", &AtomicBomb::source);
  type.Field("btnClick", &AtomicBomb::btnClick);
  type.Field("insKey", &AtomicBomb::insKey);
  type.Field("rotKey", &AtomicBomb::rotKey);
  type.Field("pick", &AtomicBomb::pick);
  type.Field("beep", &AtomicBomb::beep);
  type.Field("go1", &AtomicBomb::go1);
  type.Property("armed", &AtomicBomb::isArmed);
  type.Property("countdown", &AtomicBomb::isCountingDown);
  type.Op("OpenPanel", &AtomicBomb::OpenPanel);
  type.Op("ClosePanel", &AtomicBomb::ClosePanel);
  type.Op("InsertKey", &AtomicBomb::InsertKey);
  type.Op("OffBtnSound", &AtomicBomb::OffBtnSound);
  type.Op("OnBtnSound", &AtomicBomb::OnBtnSound);
}

}  // namespace hush
