#pragma once
// LiftController: the building's one lift. Buttons on the landings call the
// cabin (CallCabin), buttons inside send it to a floor (GoCabin); while a ride
// is under way, from the accepted press until the cabin doors open again,
// every button is ignored and nothing is queued. It moves the cabin between
// the floors' markers at a constant speed, opens and closes the cabin's and
// the landings' doors, plays its clips on its one emitter, tells the
// soundscape which floor is left and reached, and after a ride chosen inside
// announces the floor reached ("GoLift") to the components of its object.
//
// It also stages a prank: at the numOfPee-th accepted landing call a puddle
// shows up in the cabin, which the pee check trigger later cleans up.
#include <cstdint>
#include <memory>
#include <vector>

#include "building/Lift.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class AudioClip;
class AudioSource;
class Door;
class TriggerCheckPee;

// What a component on the lift controller's object hears when a ride chosen
// inside the cabin arrives (the achievements' event source implements it).
class LiftRideListener {
 public:
  virtual ~LiftRideListener() = default;
  virtual void GoLift(int floor) = 0;
};

class LiftController : public SceneScript {
 public:
  // The cabin counts as arrived within this squared distance of its marker.
  static constexpr float ARRIVED_SQR = 1e-10f;
  static constexpr float PEE_CHECK_DELAY = 5.81f;

  // --- lifecycle ---------------------------------------------------------------
  void Update() override;

  // --- operations --------------------------------------------------------------
  // A call from the landing of `floor`.
  void CallCabin(int floor);
  // A ride to `floor` chosen inside the cabin.
  void GoCabin(int floor);
  // From now on the puddle is not staged, and a staged one gets cleaned up.
  void NeedCheck();
  // Makes the record for `floor` current and returns it; null (and nothing
  // changes) when the lift has no stop of that number.
  Lift* FindCurrentLift(int floor);

  // --- queries -----------------------------------------------------------------
  bool Used() const { return used; }
  bool CabinMoved() const { return cabinMoved; }
  int CounterPee() const { return counterPee; }
  bool Check() const { return check; }
  // The floor of the stop the cabin stands at or is going to; 0 before the first ride.
  int CurrentFloor() const;
  // How many "GoLift" announcements have gone out (traces and tests; nothing reads it).
  int GoLiftsSent() const { return _goLiftsSent; }

  // --- scene-set fields ----------------------------------------------------------
  Ref<GameObject> pee;   // makes the puddle; inactive at start
  Ref<GameObject> pool;  // the puddle; inactive at start
  Ref<TriggerCheckPee> tcp;
  int32_t numOfPee = 2;
  std::shared_ptr<AudioClip> doorClose;
  std::shared_ptr<AudioClip> doorOpen;
  std::shared_ptr<AudioClip> liftDing;  // kept for the content; no ride plays it
  std::shared_ptr<AudioClip> liftEnd;
  std::shared_ptr<AudioClip> liftMove;
  std::shared_ptr<AudioClip> liftStart;  // kept for the content; no ride plays it
  Ref<AudioSource> liftFX;
  std::vector<Lift> lift;
  Ref<Transform> cabin;
  std::vector<Ref<Door>> door;  // the cabin's own doors
  float delayBeforeOpenPrimaryDoors = 0;
  float delayBeforeOpenSecondaryDoors = 0;
  float speed = 1;  // distance units per second; must be above 0

 private:
  Routine CabineMove();
  Routine OpenDoorPrimary();
  Routine OpenDoorSecondary();
  void Travel();
  void Arrive();
  void Play(const std::shared_ptr<AudioClip>& clip) const;
  Vector3 CabinPosition() const;
  const Lift* currentLift() const;

  int32_t counterPee = 0;
  bool used = false;
  int _currentLift = -1;  // index into `lift`; none until the first accepted press
  bool pressInside = false;
  bool check = false;
  bool cabinMoved = false;
  Vector3 startMarker{};
  Vector3 endMarker{};
  float startTime = 0;
  float journeyLength = 0;
  int _goLiftsSent = 0;
};

}  // namespace hush
