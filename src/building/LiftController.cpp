#include "building/LiftController.h"

#include <string>

#include "building/SoundsOnFloor.h"
#include "building/TriggerCheckPee.h"
#include "doors/Door.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/Log.h"

namespace hush {
namespace {

void CloseAll(const std::vector<Ref<Door>>& doors) {
  for (const Ref<Door>& d : doors)
    if (Door* door = d.Get()) door->CloseDoor();
}

void OpenAll(const std::vector<Ref<Door>>& doors) {
  for (const Ref<Door>& d : doors)
    if (Door* door = d.Get()) door->OpenDoor();
}

}  // namespace

// --- buttons -----------------------------------------------------------------------

// A call closes no door and leaves the floor being left as it sounds: the
// player is not in the cabin.
void LiftController::CallCabin(int floor) {
  if (used) return;
  ++counterPee;
  if (counterPee == numOfPee && !check) {
    if (GameObject* p = pee.Get()) p->SetActive(true);
    if (GameObject* p = pool.Get()) p->SetActive(true);
  }
  used = true;
  FindCurrentLift(floor);
  StartRoutine(CabineMove());
  pressInside = false;
  Analytics::CustomEvent("Press Lift Call From " + std::to_string(floor) + " Floor ");
}

// Before the first ride no stop is current, so there are no landing doors to
// close and no floor to fade out; the cabin doors still close.
void LiftController::GoCabin(int floor) {
  if (used) return;
  used = true;
  CloseAll(door);
  const Lift* leaving = currentLift();
  if (leaving) CloseAll(leaving->door);
  Play(doorClose);
  if (leaving) {
    const int left = leaving->floor;
    Log::Info("currentLift.floor " + std::to_string(left));
    if (SoundsOnFloor* soundscape = SoundsOnFloor::OfHub()) soundscape->SoundOff(left);
  }
  FindCurrentLift(floor);
  StartRoutine(CabineMove());
  pressInside = true;
  Analytics::CustomEvent("Press Inside Lift To " + std::to_string(floor) + " Floor ");
}

void LiftController::NeedCheck() { check = true; }

Lift* LiftController::FindCurrentLift(int floor) {
  for (size_t i = 0; i < lift.size(); ++i)
    if (lift[i].floor == floor) {
      _currentLift = static_cast<int>(i);
      Log::Info(std::to_string(lift[i].floor));
      return &lift[i];
    }
  return nullptr;
}

const Lift* LiftController::currentLift() const {
  return _currentLift >= 0 && _currentLift < static_cast<int>(lift.size()) ? &lift[_currentLift] : nullptr;
}

int LiftController::CurrentFloor() const {
  const Lift* current = currentLift();
  return current ? current->floor : 0;
}

// --- the ride ----------------------------------------------------------------------------

// The stop current when the cabin sets off is where it goes; with none, it
// rides in place so the doors still open and the lift frees itself.
Routine LiftController::CabineMove() {
  co_await WaitForSeconds(0.5f);
  co_await WaitForSeconds(0.5f);
  cabinMoved = true;
  startTime = Time::time();
  startMarker = CabinPosition();
  endMarker = startMarker;
  if (const Lift* current = currentLift())
    if (const Transform* marker = current->marker.Get()) endMarker = marker->position();
  journeyLength = Vector3::Distance(startMarker, endMarker);
  Play(liftMove);
}

void LiftController::Update() {
  if (cabinMoved) Travel();
}

// Straight and at constant speed; the player rides along on the cabin's floor.
void LiftController::Travel() {
  const float fraction = journeyLength > 0 ? Mathf::Clamp01((Time::time() - startTime) * speed / journeyLength) : 1.0f;
  const Vector3 at = startMarker + (endMarker - startMarker) * fraction;
  if (Transform* c = cabin.Get()) c->SetPosition(at);
  if ((CabinPosition() - endMarker).SqrMagnitude() < ARRIVED_SQR) Arrive();
}

void LiftController::Arrive() {
  cabinMoved = false;
  Play(liftEnd);
  StartRoutine(OpenDoorPrimary());
  StartRoutine(OpenDoorSecondary());
  const Lift* current = currentLift();
  if (!current) return;
  const int floor = current->floor;
  if (SoundsOnFloor* soundscape = SoundsOnFloor::OfHub()) soundscape->SoundOn(floor);
  if (!pressInside) return;
  ++_goLiftsSent;
  for (LiftRideListener* listener : gameObject().GetComponents<LiftRideListener>()) listener->GoLift(floor);
}

// The landing doors of whichever stop is current once the wait is over.
Routine LiftController::OpenDoorPrimary() {
  co_await WaitForSeconds(delayBeforeOpenPrimaryDoors);
  if (const Lift* current = currentLift()) OpenAll(current->door);
  Play(doorOpen);
}

// The cabin doors opening ends the ride. While the puddle is there, each
// opening calls off a pending clean-up, and once the puddle is to be checked
// the check trigger starts a new one a little later.
Routine LiftController::OpenDoorSecondary() {
  co_await WaitForSeconds(delayBeforeOpenSecondaryDoors);
  OpenAll(door);
  used = false;
  if (!pee || !pee->activeSelf()) co_return;
  if (TriggerCheckPee* trigger = tcp.Get()) trigger->StopCor();
  co_await WaitForSeconds(PEE_CHECK_DELAY);
  if (!check) co_return;
  if (TriggerCheckPee* trigger = tcp.Get()) {
    trigger->gameObject().SetActive(true);
    trigger->StartDeact();
  }
}

// --- helpers -------------------------------------------------------------------------------

// Every clip goes through the one emitter and replaces whatever it was playing.
void LiftController::Play(const std::shared_ptr<AudioClip>& clip) const {
  AudioSource* fx = liftFX.Get();
  if (!fx || !clip) return;
  fx->clip = clip;
  fx->Play();
}

Vector3 LiftController::CabinPosition() const {
  const Transform* c = cabin.Get();
  return c ? c->position() : endMarker;
}

HUSH_REGISTER(LiftController) {
  type.Base<SceneScript>();
  type.Field("pee", &LiftController::pee);
  type.Field("pool", &LiftController::pool);
  type.Field("tcp", &LiftController::tcp);
  type.Field("numOfPee", &LiftController::numOfPee);
  type.Field("doorClose", &LiftController::doorClose);
  type.Field("doorOpen", &LiftController::doorOpen);
  type.Field("liftDing", &LiftController::liftDing);
  type.Field("liftEnd", &LiftController::liftEnd);
  type.Field("liftMove", &LiftController::liftMove);
  type.Field("liftStart", &LiftController::liftStart);
  type.Field("liftFX", &LiftController::liftFX);
  type.Field("lift", &LiftController::lift);
  type.Field("cabin", &LiftController::cabin);
  type.Field("door", &LiftController::door);
  type.Field("delayBeforeOpenPrimaryDoors", &LiftController::delayBeforeOpenPrimaryDoors);
  type.Field("delayBeforeOpenSecondaryDoors", &LiftController::delayBeforeOpenSecondaryDoors);
  type.Field("speed", &LiftController::speed);
  type.Property("used", &LiftController::Used);
  type.Property("cabinMoved", &LiftController::CabinMoved);
  type.Property("counterPee", &LiftController::CounterPee);
  type.Property("check", &LiftController::Check);
  type.Property("currentFloor", &LiftController::CurrentFloor);
  type.Property("goLiftsSent", &LiftController::GoLiftsSent);
  type.Op("CallCabin", &LiftController::CallCabin);
  type.Op("GoCabin", &LiftController::GoCabin);
  type.Op("NeedCheck", &LiftController::NeedCheck);
}

}  // namespace hush
