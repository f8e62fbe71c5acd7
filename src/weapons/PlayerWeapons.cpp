// PlayerWeapons, in sections:
//   set-up before the first frame
//   every frame: the cake rule, the input, the timers, the paused sound
//   switching (SelectWeapon and its routine; what it does to the kit is WeaponHands), next and previous
//   dropping
//   small helpers and registration
#include "weapons/PlayerWeapons.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/kit/KitWeapon.h"
#include "platform/kit/PlayerAvatar.h"
#include "platform/kit/PlayerCamera.h"
#include "platform/kit/PlayerInput.h"
#include "platform/kit/PlayerWalker.h"
#include "platform/kit/WeaponAimer.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Log.h"
#include "weapons/WeaponDrop.h"
#include "weapons/WeaponHands.h"
#include "weapons/WeaponNumbers.h"
#include "weapons/WeaponSearch.h"
#include "weapons/circle.h"

namespace hush {
namespace {

constexpr const char* CAMERA_TOGGLE = "cameraToggle";
// Key 1 sits at index 0 but picks entry 1, hence the key - 1 in HandleNumberKeys. Empty hands have
// no number key; the holster action chooses them.
constexpr const char* NUMBER_KEYS[9] = {"weapon1", "weapon2", "weapon3", "weapon4", "weapon5",
                                        "weapon6", "weapon7", "weapon8", "weapon9"};

}  // namespace

// --- set-up before the first frame ---------------------------------------------------

void PlayerWeapons::Start() {
  // Comes first because the switch sound and the layer rule below need playerObj, which FindRig
  // fills in when the scene left it unset.
  FindRig();
  _weapon.Reset(Entry(firstWeapon));
  _weaponList.clear();
  for (KitWeapon* weapon : gameObject().GetComponentsInChildren<KitWeapon>(true)) _weaponList.emplace_back(weapon);
  // Gathered before the switch sound's source is added below, so that even if playerObj is this
  // very object the new source cannot take the second place, which SecondSource reads by index.
  _aSources.clear();
  for (AudioSource* source : gameObject().GetComponents<AudioSource>()) _aSources.emplace_back(source);
  if (_aSources.size() < 2)
    Log::Warning(gameObject().name() + ": fewer than two sound emitters; the weapon sound is not paused with the game");
  if (GameObject* player = playerObj.Get()) {
    AudioSource& source = player->AddComponent<AudioSource>();
    source.spatialBlend = 0;
    source.playOnAwake = false;
    _aSource.Reset(&source);
  }
  // One slot per number, with a zero vector for an empty entry, so that an index into _rest stays
  // equal to the weapon number.
  _rest.clear();
  for (int number = 0; number < WeaponCount(); ++number) {
    GameObject* entry = weaponOrder[static_cast<size_t>(number)].Get();
    _rest.push_back(entry ? entry->transform().localPosition() : Vector3{});
    if (KitWeapon* weapon = Entry(number)) weapon->weaponNumber = number;
  }
  // A first weapon that is not owned would be refused, so the hands start empty instead. Within
  // the first two seconds of a level the switch skips its dip and brings the entry in without a
  // wait.
  SelectWeapon(HaveWeapon(firstWeapon) ? firstWeapon : WeaponNumbers::EMPTY_HANDS);
  // The backup cannot be dropped by the drop action and is left out of the total. This has to
  // precede UpdateTotalWeapons, which reads addsToTotalWeapons.
  if (KitWeapon* backup = Entry(backupWeapon)) {
    backup->droppable = false;
    backup->addsToTotalWeapons = false;
  }
  UpdateTotalWeapons();
  FindSun();
  // Skipped for a negative layer, which keeps the template's own, and for the player's own layer,
  // where the call would switch off collisions between all objects on that layer.
  if (GameObject* player = playerObj.Get(); player && dropLayer >= 0 && dropLayer != player->layer())
    Physics::IgnoreLayerCollision(player->layer(), dropLayer);
}

// The camera control sits on the camera's parent and names the player it turns.
void PlayerWeapons::FindRig() {
  if (Camera* camera = Camera::main()) _mainCam.Reset(&camera->transform());
  if (Transform* cam = _mainCam.Get()) _camera.Reset(cam->gameObject().GetComponentInParent<PlayerCamera>());
  if (PlayerCamera* control = _camera.Get()) {
    // An object set in the scene wins. After it come the player named by the camera control, then
    // the control's parent, and last the object tagged Player.
    if (!playerObj) {
      Transform* yawed = control->player ? control->player.Get() : control->transform().parent();
      if (yawed) playerObj.Reset(&yawed->gameObject());
    }
    if (!cameraObj)
      if (Transform* parent = control->transform().parent()) cameraObj.Reset(&parent->gameObject());
  }
  if (!playerObj) playerObj.Reset(FindWithTag("Player"));
  // Without a player these references stay empty: InputAllowed then refuses all input and Dead
  // reports false.
  if (GameObject* player = playerObj.Get()) {
    _input.Reset(player->GetComponent<PlayerInput>());
    _walker.Reset(player->GetComponent<PlayerWalker>());
    _avatar.Reset(player->GetComponent<PlayerAvatar>());
    _aimer.Reset(player->GetComponentInChildren<WeaponAimer>(true));
  }
}

void PlayerWeapons::FindSun() {
  if (sunLightObj) return;
  for (Light* light : FindObjectsOfType<Light>())
    if (light->type == LightType::Directional && light->gameObject().activeInHierarchy()) {
      sunLightObj.Reset(&light->transform());
      return;
    }
}

// --- every frame ---------------------------------------------------------------------

void PlayerWeapons::Update() {
  // Input is handled before the timers are renewed, so InputAllowed sees the switching flags of
  // the previous frame; its check for a running routine covers a switch begun since then.
  ApplyCakeRule();
  if (cameraToggleState) ResetViewAfterCameraToggle();
  if (grenadeThrownState) {
    SelectWeapon(prevWepToGrenIndex, false, true);
    pullGrenadeState = grenadeThrownState = offhandThrowActive = false;
  }
  if (InputAllowed()) HandleInput();
  UpdateTimers();
  UpdateSoundPause();
}

// Runs after the Update calls of the frame, so it picks up camera movement made in them. Only the
// position is copied, not the rotation.
void PlayerWeapons::LateUpdate() {
  if (Transform* cam = _mainCam.Get()) transform().SetPosition(cam->position());
}

// The cake is carried in both hands: no attacking and no switching on the touch screen.
void PlayerWeapons::ApplyCakeRule() {
  const bool cake = currentWeapon == WeaponNumbers::CAKE;
  // cantAttack doubles as the state last applied, so the buttons are touched only when the cake is
  // picked up or put away. In between, other code can show or hide them without being overruled
  // each frame.
  if (cake == cantAttack) return;
  cantAttack = cake;
  ShowAll(actionButtons, !cake);
  ShowAll(selectButtons, !cake);
}

void PlayerWeapons::ResetViewAfterCameraToggle() {
  KitWeapon* weapon = _weapon.Get();
  if (weapon) WeaponHands::Trigger(weapon->weaponAnimator.Get(), "IdleForward");
  if (WeaponAimer* aimer = _aimer.Get()) aimer->aimAngleTarget = {};
  if (PlayerCamera* control = _camera.Get()) control->cameraAngleAnim = 0;
  if (weapon) {
    if (weapon->bulletsToReload <= 1 && currentWeapon != WeaponNumbers::EMPTY_HANDS)
      WeaponHands::Trigger(weapon->weaponAnimator.Get(), "Neutral");
    if (Animator* camera = weapon->cameraAnimator.Get()) {
      camera->speed = 1;
      camera->SetTrigger("CamIdle");
    }
  }
  // Cleared even when there is no weapon, aimer or camera, so one toggle causes one reset.
  cameraToggleState = false;
}

bool PlayerWeapons::InputAllowed() const {
  if (!_input || Time::timeSinceLevelLoad() <= LOAD_QUIET || !GameRuns()) return false;
  if (switching || sprintSwitching || IsRoutineRunning(_switch)) return false;
  if (const PlayerWalker* walker = _walker.Get()) {
    if (!walker->grounded && walker->canRun) return false;
    if (walker->holdingObject) return false;
  }
  if (_input->Held(CAMERA_TOGGLE)) return false;
  const KitWeapon* weapon = _weapon.Get();
  // A swing in progress blocks input, except for a dead player: HandleInput must still be reached
  // to drop what was held at death.
  return !(weapon && weapon->attacking) || Dead();
}

void PlayerWeapons::HandleInput() {
  KitWeapon* weapon = _weapon.Get();
  const bool sprinting = _walker && _walker->canRun;
  // DropWeapon itself checks only that the entry is owned. The droppable, sprint and grenade
  // conditions stand here, so a caller that goes to DropWeapon directly is not held by them.
  if (Pressed(Input::DROP) && currentWeapon != WeaponNumbers::EMPTY_HANDS && !pullGrenadeState && !sprinting &&
      weapon && weapon->droppable && !weapon->doNotDrop)
    DropWeapon(currentWeapon);
  // deadDropped lets this run once; without it every later frame with input allowed would try to
  // drop again.
  if (Dead() && !deadDropped) {
    if (weapon) {
      weapon->droppable = true;
      if (GameObject* flash = weapon->muzzleFlash.Get())
        if (auto* renderer = flash->GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
    }
    deadDropped = true;
    DropWeapon(currentWeapon);
  }
  HandleSelectInput();
  HandleNumberKeys();
}

// With the wheel open the select presses turn the wheel instead.
void PlayerWeapons::HandleSelectInput() {
  // Only the presses depend on the wheel. The move to the next entry after a drop goes ahead even
  // while it is open. That move needs another counted weapon; with a total of 0, DropWeapon has
  // already chosen what follows.
  const bool presses = !circle::IsOpen();
  if (presses && Pressed(Input::WEAPON_PREV))
    PrevWeapon();
  else if ((presses && Pressed(Input::WEAPON_NEXT)) || (dropWeapon && totalWeapons != 0))
    NextWeapon();
}

void PlayerWeapons::HandleNumberKeys() {
  int chosen = -1;
  if (Pressed(Input::HOLSTER)) {
    chosen = WeaponNumbers::EMPTY_HANDS;
  } else {
    // The lowest pressed number wins, and numbers past the order are ignored: with five entries, 0
    // to 4, key 5 does nothing.
    for (int key = 1; key <= 9 && chosen < 0; ++key)
      if (Pressed(NUMBER_KEYS[key - 1]) && key < WeaponCount()) chosen = key;
  }
  // Runs after the select presses, so if both ask for a switch in one frame the number key's
  // request replaces the other.
  if (chosen >= 0 && chosen != currentWeapon) SelectWeapon(chosen);
}

// The flags are worked out afresh from the stored times: a switch at 10 s keeps `switching` true
// until 10.87 s. To prolong a block, move the time, as a value written to `switching` or
// `sprintSwitching` lasts only until the next call.
void PlayerWeapons::UpdateTimers() {
  const float now = Time::time();
  switching = now < switchTime + SWITCH_BLOCK;
  if (displayingGrenade && now > grenDisplayTime + 2) displayingGrenade = false;
  sprintSwitching = now < sprintSwitchTime + 0.44f;
}

void PlayerWeapons::UpdateSoundPause() {
  AudioSource* second = SecondSource();
  if (!second) return;
  if (GameRuns()) {
    // audioPaused records that the sound was paused here, so only then is it resumed. Once paused
    // it no longer counts as playing, and the branch below is not repeated each frame.
    if (audioPaused) {
      second->UnPause();
      audioPaused = false;
    }
  } else if (second->isPlaying()) {
    second->Pause();
    audioPaused = true;
  }
}

// --- switching -------------------------------------------------------------------------

void PlayerWeapons::SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow) {
  // A door asks every physics step while the player stands in it; one switch is enough.
  if (IsRoutineRunning(_switch) && _switchTarget == index) return;
  // Cleared once a request gets this far, so HandleSelectInput does not ask again on the next
  // frame. NextWeapon has already read the flag by then, in its search.
  dropWeapon = false;
  if (Refused(index, isOffhandThrow)) {
    Log::Info("1");
    return;
  }
  // A switch stopped during its dip never reaches Bring, so the old target does not appear after
  // the new one.
  if (IsRoutineRunning(_switch)) StopRoutine(_switch);  // the newest request wins
  _switchTarget = index;
  _switch = StartRoutine(Switch(index, isOffhandThrow, endOffhandThrow));
}

bool PlayerWeapons::Refused(int index, bool isOffhandThrow) const {
  const KitWeapon* target = Entry(index);
  if (!target) return true;  // past the order: nothing to bring
  // Empty hands are exempt from the ownership test because Switch clears that entry's haveWeapon
  // whenever something else is taken up; without the exemption the hands could not be emptied
  // again.
  if (!target->haveWeapon && index != WeaponNumbers::EMPTY_HANDS) return true;
  if (!target->selectable && !isOffhandThrow) return true;
  if (_walker && _walker->hideWeapon) return true;
  return pullGrenadeState;
}

// The arguments are taken by value, so they live in the coroutine's own frame and are still valid
// after the wait. The first part puts the old entry away, and only after the dip does Bring fetch
// the new one.
Routine PlayerWeapons::Switch(int index, bool isOffhandThrow, bool endOffhandThrow) {
  if (index != WeaponNumbers::EMPTY_HANDS) {
    if (KitWeapon* empty = Entry(WeaponNumbers::EMPTY_HANDS)) empty->haveWeapon = false;
    _takenAway = -1;  // the hands hold something again: nothing to give back
  }
  KitWeapon* current = _weapon.Get();
  WeaponHands::PutAwayCurrent(*this);
  switchTime = Time::time();
  const float sinceLoad = Time::timeSinceLevelLoad();
  // The two limits differ: a switch 0.5 s after a load is silent and immediate, one at 1.5 s has
  // the sound and the camera motion but no dip, and one at 3 s has both.
  if (sinceLoad > LOAD_SOUND_QUIET) {
    if (!offhandThrowActive && !displayingGrenade && _aSource && changesnd) _aSource->PlayOneShot(changesnd, 1);
    if (Animator* camera = WeaponHands::MainCameraAnimator()) {
      camera->speed = 1;
      camera->SetTrigger("CamSwitch");
    }
  }
  const bool sprintLike = SprintLike();
  // Only an animator on an active object is triggered. `current` is known to be non-null inside
  // the block, since otherwise `shown` would be null.
  if (Animator* shown = current ? current->weaponAnimator.Get() : nullptr;
      shown && shown->gameObject().activeInHierarchy()) {
    WeaponHands::Trigger(shown, sprintLike ? "SprintBack" : "Switch");
    if (sprintLike) current->sprintAnimState = false;
  }
  if (sinceLoad > LOAD_QUIET) {
    // The conditional covers the whole expression: -1.2 applies to a vertical weapon outside an
    // off-hand throw, and -0.4 to everything else, including no weapon at all.
    if (WeaponAimer* aimer = _aimer.Get())
      aimer->switchMove = current && current->verticalWeapon && !isOffhandThrow ? -1.2f : -0.4f;
    co_await WaitForSeconds(SWITCH_DIP);
  }
  WeaponHands::Bring(*this, index, endOffhandThrow);
}

void PlayerWeapons::PrevWeapon() {
  // The search gets the rule as a callback and walks the numbers itself. With 1, 3 and 5 owned and
  // 1 in hand the result is 5; if nothing qualifies the hands stay as they are.
  const int found = WeaponSearch::Prev(currentWeapon, WeaponCount(), [this](int n) { return Qualifies(n, false); });
  if (found != WeaponSearch::NONE) SelectWeapon(found);
}

// Right after a drop the backup is skipped, so the hands go to a real weapon first.
void PlayerWeapons::NextWeapon() {
  const int found =
      WeaponSearch::Next(currentWeapon, WeaponCount(), [this](int n) { return Qualifies(n, dropWeapon); });
  if (found != WeaponSearch::NONE) SelectWeapon(found);
}

bool PlayerWeapons::Qualifies(int number, bool skipBackup) const {
  const KitWeapon* weapon = Entry(number);
  // The current number is excluded, so a player with a single selectable entry in hand gets no
  // switch to the same thing.
  if (!weapon || !weapon->haveWeapon || !weapon->selectable || number == currentWeapon) return false;
  return !(skipBackup && number == backupWeapon);
}

void PlayerWeapons::PutAwayWeapon() {
  // With the hands already empty the remembered number is kept, so repeated calls from a doorway
  // do not overwrite it. Switch leaves it alone too when the target is empty hands.
  if (currentWeapon != WeaponNumbers::EMPTY_HANDS) _takenAway = currentWeapon;
  SelectWeapon(WeaponNumbers::EMPTY_HANDS);
}

void PlayerWeapons::TakeBackWeapon() {
  const int taken = _takenAway;
  if (taken < 0 || !HaveWeapon(taken)) return;
  // During a switch its target decides, not currentWeapon: a player who leaves the doorway within
  // the 0.2 s dip still gets the weapon back, while one who has asked for another entry keeps that
  // choice.
  const bool emptyHands = IsRoutineRunning(_switch) ? _switchTarget == WeaponNumbers::EMPTY_HANDS
                                                    : currentWeapon == WeaponNumbers::EMPTY_HANDS;
  if (emptyHands) SelectWeapon(taken);
}

// --- dropping -------------------------------------------------------------------------------

GameObject* PlayerWeapons::DropWeapon(int weapon) {
  KitWeapon* entry = Entry(weapon);
  if (!entry || !entry->haveWeapon) return nullptr;
  // Cleared before the total is counted and the next entry chosen, so the dropped one is neither
  // counted nor found again.
  entry->haveWeapon = false;
  if (AudioSource* second = SecondSource()) second->Stop();
  const bool dead = Dead();
  const float force = WeaponDrop::ThrowForce(dead, _walker ? _walker->inputY : 0);
  // Asks HandleSelectInput to bring the next entry. The backup does not set it for a living
  // player.
  if (currentWeapon != WeaponNumbers::EMPTY_HANDS && (dead || currentWeapon != backupWeapon)) dropWeapon = true;
  UpdateTotalWeapons();
  GameObject* copy = entry->dropObj ? SpawnDrop(*entry, force) : nullptr;
  // A dead player ends with empty hands. Otherwise, if 3 was the last counted weapon and backup 1
  // is owned, 50 hit points lead to the backup, but exactly 1 leads to empty hands. While the
  // total is above 0 nothing is chosen here and the dropWeapon flag does the work.
  if (dead) {
    SelectWeapon(WeaponNumbers::EMPTY_HANDS);
  } else if (totalWeapons == 0 && currentWeapon != WeaponNumbers::EMPTY_HANDS && currentWeapon != backupWeapon) {
    const bool fists = HaveWeapon(backupWeapon) && _avatar && _avatar->hitPoints > 1;
    SelectWeapon(fists ? backupWeapon : WeaponNumbers::EMPTY_HANDS);
  }
  return copy;
}

GameObject* PlayerWeapons::SpawnDrop(const KitWeapon& weapon, float force) {
  // The throw starts from the camera, or failing that the player, or failing that this object. Its
  // direction is the player's forward, so looking up or down with the camera alone does not tilt
  // it.
  const Transform* player = playerObj ? &playerObj->transform() : nullptr;
  const Transform* eyes = _mainCam ? _mainCam.Get() : player ? player : &transform();
  const Vector3 ahead = player ? player->forward() : eyes->forward();
  return &WeaponDrop::Throw(*weapon.dropObj, *eyes, ahead, force, dropLayer);
}

void PlayerWeapons::UpdateTotalWeapons() {
  totalWeapons = 0;
  // Starts at 1 because empty hands are no weapon. The backup is owned but left out through
  // addsToTotalWeapons, so a total of 0 can still mean that the backup is there.
  for (int number = 1; number < WeaponCount(); ++number)
    if (const KitWeapon* weapon = Entry(number); weapon && weapon->haveWeapon && weapon->addsToTotalWeapons)
      ++totalWeapons;
}

void PlayerWeapons::GiveAllWeaponsAndAmmo() {
  // Works on the list gathered in Start, so a call before Start changes nothing.
  for (const Ref<KitWeapon>& ref : _weaponList)
    if (KitWeapon* weapon = ref.Get()) {
      weapon->haveWeapon = true;
      weapon->ammo = weapon->maxAmmo;
    }
}

void PlayerWeapons::ShowMobileActionButtons() { ShowAll(actionButtons, true); }
void PlayerWeapons::ShowMobileSelectButtons() { ShowAll(selectButtons, true); }

// --- helpers ---------------------------------------------------------------------------------

bool PlayerWeapons::HaveWeapon(int number) const {
  const KitWeapon* weapon = Entry(number);
  return weapon && weapon->haveWeapon;
}

KitWeapon* PlayerWeapons::Entry(int number) const {
  // Any number may be passed, including -1 or one past the order; callers rely on null for these,
  // for an empty slot and for an entry without a kit weapon. A component on the entry itself is
  // preferred to one on a child.
  if (number < 0 || number >= WeaponCount()) return nullptr;
  GameObject* entry = weaponOrder[static_cast<size_t>(number)].Get();
  if (!entry) return nullptr;
  if (KitWeapon* own = entry->GetComponent<KitWeapon>()) return own;
  return entry->GetComponentInChildren<KitWeapon>(true);
}

bool PlayerWeapons::GameRuns() { return Time::timeScale() > Time::PAUSED; }

bool PlayerWeapons::SprintLike() const { return _walker && (_walker->canRun || proneMove); }

// A player without an avatar counts as alive.
bool PlayerWeapons::Dead() const { return _avatar && _avatar->hitPoints < 1; }

bool PlayerWeapons::Pressed(const char* action) const { return _input && _input->Pressed(action); }

// Null with fewer than two sources, which callers take as nothing to pause or stop.
AudioSource* PlayerWeapons::SecondSource() const { return _aSources.size() > 1 ? _aSources[1].Get() : nullptr; }

void PlayerWeapons::ShowAll(const std::vector<Ref<GameObject>>& objects, bool show) {
  for (const Ref<GameObject>& object : objects)
    if (GameObject* o = object.Get()) o->SetActive(show);
}

HUSH_REGISTER(PlayerWeapons) {
  type.Base<SceneScript>();
  type.Field("playerObj", &PlayerWeapons::playerObj);
  type.Field("cameraObj", &PlayerWeapons::cameraObj);
  type.Field("firstWeapon", &PlayerWeapons::firstWeapon);
  type.Field("maxWeapons", &PlayerWeapons::maxWeapons);
  type.Field("backupWeapon", &PlayerWeapons::backupWeapon);
  type.Field("grenadeWeapon", &PlayerWeapons::grenadeWeapon);
  type.Field("currentGrenade", &PlayerWeapons::currentGrenade);
  type.Field("totalWeapons", &PlayerWeapons::totalWeapons);
  type.Field("currentWeapon", &PlayerWeapons::currentWeapon);
  type.Field("weaponOrder", &PlayerWeapons::weaponOrder);
  type.Field("grenadeOrder", &PlayerWeapons::grenadeOrder);
  type.Field("switchTime", &PlayerWeapons::switchTime);
  type.Field("sprintSwitchTime", &PlayerWeapons::sprintSwitchTime);
  type.Field("switching", &PlayerWeapons::switching);
  type.Field("displayingGrenade", &PlayerWeapons::displayingGrenade);
  type.Field("sprintSwitching", &PlayerWeapons::sprintSwitching);
  type.Field("grenDisplayTime", &PlayerWeapons::grenDisplayTime);
  type.Field("proneMove", &PlayerWeapons::proneMove);
  type.Field("cameraToggleState", &PlayerWeapons::cameraToggleState);
  type.Field("cameraToggleTime", &PlayerWeapons::cameraToggleTime);
  type.Field("dropWeapon", &PlayerWeapons::dropWeapon);
  type.Field("deadDropped", &PlayerWeapons::deadDropped);
  type.Field("changesnd", &PlayerWeapons::changesnd);
  type.Field("audioPaused", &PlayerWeapons::audioPaused);
  type.Field("sunLightObj", &PlayerWeapons::sunLightObj);
  type.Field("prevWepToGrenIndex", &PlayerWeapons::prevWepToGrenIndex);
  type.Field("pullGrenadeState", &PlayerWeapons::pullGrenadeState);
  type.Field("grenadeThrownState", &PlayerWeapons::grenadeThrownState);
  type.Field("offhandThrowActive", &PlayerWeapons::offhandThrowActive);
  type.Field("actionButtons", &PlayerWeapons::actionButtons);
  type.Field("selectButtons", &PlayerWeapons::selectButtons);
  type.Field("cantAttack", &PlayerWeapons::cantAttack);
  type.Field("dropLayer", &PlayerWeapons::dropLayer);
  // Default arguments are not part of a function's type, so a pointer to SelectWeapon would need
  // all three values. The one-value form is registered under its name instead, and DropNumber
  // likewise leaves out the returned object.
  type.Op("SelectWeapon", &PlayerWeapons::SelectNumber);
  type.Op("PrevWeapon", &PlayerWeapons::PrevWeapon);
  type.Op("NextWeapon", &PlayerWeapons::NextWeapon);
  type.Op("PutAwayWeapon", &PlayerWeapons::PutAwayWeapon);
  type.Op("TakeBackWeapon", &PlayerWeapons::TakeBackWeapon);
  type.Op("DropWeapon", &PlayerWeapons::DropNumber);
  type.Op("UpdateTotalWeapons", &PlayerWeapons::UpdateTotalWeapons);
  type.Op("GiveAllWeaponsAndAmmo", &PlayerWeapons::GiveAllWeaponsAndAmmo);
  type.Op("ShowMobileActionButtons", &PlayerWeapons::ShowMobileActionButtons);
  type.Op("ShowMobileSelectButtons", &PlayerWeapons::ShowMobileSelectButtons);
  type.Property("IsSwitching", &PlayerWeapons::IsSwitching);
}

}  // namespace hush
