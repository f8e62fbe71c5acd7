#pragma once
// SoundsOnFloor: the building's soundscape. It keeps the floor the player is
// on loud and the others quiet: a floor reached by the stairs fades up to its
// full levels while the floor left fades to half; a lift ride fades the floor
// left out completely and the floor reached in. Staircase triggers
// (FloorAudio) report crossings through StartChange; the lift reports its
// rides through SoundOff and SoundOn. The game starts on floor 3.
//
// Fades are sized by the frame's scaled time step and paced by real time: a
// fade lasts about a second at normal speed and proportionally longer when the
// game is slowed down.
#include <vector>

#include "building/VolumeAndAuido.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class FloorAudio;

class SoundsOnFloor : public SceneScript {
 public:
  static constexpr int START_FLOOR = 3;

  // The soundscape the hub found, or null.
  static SoundsOnFloor* OfHub();

  // --- lifecycle ---------------------------------------------------------------
  void Start() override;

  // --- operations --------------------------------------------------------------
  // The lift has arrived at `floor` (1..5; others are ignored).
  void SoundOn(int floor);
  // The lift is leaving `floor` on a ride chosen inside the cabin.
  void SoundOff(int floor);
  // The player crossed a staircase trigger onto `audioNew`, going up if `isHigher`.
  // Fades still running from the last change are finished at once first.
  void StartChange(VolumeAndAuido& audioNew, bool isHigher);
  void SoundUp(bool isHigher);
  void SoundDown(bool isHigher);

  // --- queries -----------------------------------------------------------------
  VolumeAndAuido* currentFloor() const { return _currentFloor.Get(); }
  VolumeAndAuido* lastFloor() const { return _lastFloor.Get(); }
  // The record the lift and the staircase use for floor 1..5, or null.
  VolumeAndAuido* FloorRecord(int floor) const;
  // The floor number of the current record (1..5), or 0 when it is none of `floors`' records.
  int CurrentFloorNumber() const;

  // --- scene-set fields ----------------------------------------------------------
  // The staircase triggers from the bottom up: entry k joins floors k + 1 and k + 2.
  std::vector<Ref<FloorAudio>> floors;

 private:
  // A record lives inside its staircase trigger; this reads as null once the trigger is gone.
  struct RecordRef {
    Ref<FloorAudio> owner;
    VolumeAndAuido* record = nullptr;
    VolumeAndAuido* Get() const { return owner ? record : nullptr; }
  };
  RecordRef RecordOf(int floor) const;
  RecordRef Find(VolumeAndAuido& record) const;
  static float FrameStep();

  Routine IESoundUp(bool isHigher);
  Routine IESoundDown(bool isHigher);
  Routine SoundOnLift(RecordRef floor);
  Routine SoundOffLift(RecordRef floor);

  RecordRef _currentFloor;
  RecordRef _lastFloor;
  bool lastHigher = false;
  RoutineHandle soundUp;    // the last staircase fade-up; kept after it ends
  RoutineHandle soundDown;  // the last staircase fade-down; kept after it ends
};

}  // namespace hush
