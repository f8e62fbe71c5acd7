/*
 * Turns the weapon wheel one entry at a time and marks the entry in front. Next and Prev go
 * through Step, which picks the new curNum at once and sets `move`; Update then calls Turn each
 * frame until that entry has reached the reference point or begun to recede from it. While `move`
 * is set further steps are ignored. The end of a turn runs CheckLock and enlarges the entry, and
 * Choose acts on whatever curNum names.
 */
#include "weapons/circle.h"

#include <limits>

#include "core/GameController.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/kit/WeaponPickupItem.h"
#include "platform/services/Log.h"
#include "weapons/ObjectLocked.h"
#include "weapons/PlayerWeapons.h"

namespace hush {

void circle::Start() {
  for (int i = 0; i < static_cast<int>(objects.size()); ++i) Scale(i, minSize);
  Scale(curNum, maxSize);
}

void circle::OnEnable() {
  CheckAvailability();
  CheckLock();
}

// Resets every entry's hidden mark and material but not its locked mark; CheckLock clears that one
// for the front entry alone.
void circle::CheckAvailability() {
  for (const Ref<Transform>& entry : objects)
    if (ObjectLocked* lock = entry ? LockOf(*entry) : nullptr) {
      lock->isObjectHidden = false;
      lock->SetOriginMaterial();
    }
}

void circle::CheckLock() {
  Transform* entry = Entry(curNum);
  ObjectLocked* lock = entry ? LockOf(*entry) : nullptr;
  if (!lock) return;  // the select button keeps its state
  lock->isObjectHidden = false;
  lock->isObjectLocked = false;
  if (GameObject* button = btnSelect.Get()) button->SetActive(true);
  lock->SetOriginMaterial();
}

void circle::Next() { Step(direction, -1); }

void circle::Prev() { Step(-direction, +1); }

void circle::Step(Vector3 stepDirection, int towards) {
  if (move || !HasEntries()) return;
  tmpDirection = stepDirection;
  // Shrinks the old front entry, so it must come before curNum changes.
  Scale(curNum, minSize);
  const int count = static_cast<int>(objects.size());
  // The count is added before the remainder because a negative left side would give a negative
  // index: from 0 with -1 and five entries, (0 - 1 + 5) % 5 is 4.
  curNum = (curNum + towards + count) % count;
  move = true;
  // Starting at infinity makes the first measured distance the minimum, so a turn cannot count as
  // receding on its first frame.
  minDistance = std::numeric_limits<float>::infinity();
  goAway = false;
  if (GameObject* button = btnSelect.Get()) button->SetActive(false);
}

// While the wheel is open the mouse wheel (or the pad's shoulders) turns it.
void circle::Update() {
  if (!move && Input::GetActionDown(Input::WEAPON_NEXT))
    Next();
  else if (!move && Input::GetActionDown(Input::WEAPON_PREV))
    Prev();
  // Runs in the same frame as the press, since Step has just set `move`.
  if (move) Turn();
}

// A missing hub or wheel counts as closed.
bool circle::IsOpen() {
  const GameController* hub = GameController::Instance.Get();
  const circle* wheel = hub ? hub->weaponSelector.Get() : nullptr;
  return wheel && wheel->isActiveAndEnabled();
}

// The wheel is a menu: opened during the pause it still turns, in real time.
// A frame that does not turn it says nothing about the distance.
void circle::Turn() {
  const float dt = PlayerWeapons::GameRuns() ? Time::deltaTime() : Time::unscaledDeltaTime();
  // With no time passed the distance would only repeat, so the frame is left out.
  if (dt <= 0) return;
  if (Transform* ring = selectorWheel.Get()) ring->Rotate(tmpDirection * speed * dt);
  const Transform* entry = Entry(curNum);
  const Transform* reference = etalon.Get();
  if (!entry || !reference) return;
  const float d2 = (entry->position() - reference->position()).SqrMagnitude();
  sqrMagnitude = d2;
  // Squared distances of 0.04, 0.01 and 0.02 in successive frames set goAway on the third. This
  // ends the turn even when a fast wheel jumps over the threshold between two frames.
  if (d2 < minDistance)
    minDistance = d2;
  else if (d2 > minDistance)
    goAway = true;
  // The threshold is squared to match d2: 0.01 becomes 0.0001.
  if (d2 <= threshold * threshold || goAway) {
    move = false;
    CheckLock();
    Scale(curNum, maxSize);
  }
}

void circle::Choose() {
  Transform* entry = Entry(curNum);
  if (!entry) return;
  if (WeaponPickupItem* pickUp = entry->gameObject().GetComponentInChildren<WeaponPickupItem>(true)) pickUp->PickUp();
}

// Warns once per wheel, however often the buttons are pressed.
bool circle::HasEntries() {
  if (!objects.empty()) return true;
  if (!_warned) Log::Warning(gameObject().name() + ": the weapon wheel has no entries");
  _warned = true;
  return false;
}

// Gives null for an index out of range, which lets Start scale curNum even when the list is empty.
Transform* circle::Entry(int index) const {
  if (index < 0 || index >= static_cast<int>(objects.size())) return nullptr;
  return objects[static_cast<size_t>(index)].Get();
}

ObjectLocked* circle::LockOf(const Transform& entry) {
  return entry.gameObject().GetComponentInChildren<ObjectLocked>(true);
}

void circle::Scale(int index, float size) const {
  if (Transform* entry = Entry(index)) entry->SetLocalScale(Vector3{1, 1, 1} * size);
}

// The strings are the names by which the fields and operations are reached from outside the class;
// the turn's running state is exposed only through `front` and `stepping`.
HUSH_REGISTER(circle) {
  type.Base<SceneScript>();
  type.Field("selectorWheel", &circle::selectorWheel);
  type.Field("speed", &circle::speed);
  type.Field("direction", &circle::direction);
  type.Field("threshold", &circle::threshold);
  type.Field("objects", &circle::objects);
  type.Field("etalon", &circle::etalon);
  type.Field("btnSelect", &circle::btnSelect);
  type.Field("minSize", &circle::minSize);
  type.Field("maxSize", &circle::maxSize);
  type.Property("front", &circle::front);
  type.Property("stepping", &circle::stepping);
  type.Op("Next", &circle::Next);
  type.Op("Prev", &circle::Prev);
  type.Op("Choose", &circle::Choose);
  type.Op("CheckAvailability", &circle::CheckAvailability);
  type.Op("CheckLock", &circle::CheckLock);
}

}  // namespace hush
