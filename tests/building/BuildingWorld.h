#pragma once
// BuildingWorld: a five-floor building in miniature for the lift and the
// soundscape: one main emitter per floor (plus two extras on floor 4), the
// four staircase triggers, the soundscape behind a hub, and a lift with a
// cabin door, a landing door and a marker per floor, 3.5 m apart.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "building/FloorAudio.h"
#include "building/LiftController.h"
#include "building/SoundsOnFloor.h"
#include "doors/Door.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "support/SimWorld.h"

namespace hush {

class BuildingWorld : public SimWorld {
 protected:
  static constexpr float FLOOR_HEIGHT = 3.5f;
  static constexpr float MAIN_VOLUME = 0.8f;   // every floor's main emitter in the scene
  static constexpr float EXTRA_VOLUME = 0.6f;  // floor 4's extras in the scene
  static constexpr float STAIRS_X = -5.0f;     // the staircase triggers
  static constexpr float PRIMARY_DELAY = 0.5f;
  static constexpr float SECONDARY_DELAY = 1.0f;

  BuildingWorld();
  ~BuildingWorld() override;

  // --- the player ----------------------------------------------------------------
  // Walks the player (or `walker`) through the trigger between floors `below`
  // and `below + 1`, up or down: one physics step inside, one outside.
  void Cross(int below, bool up, GameObject* walker = nullptr);
  // Walks in from one side and back out on the same side.
  void StepInAndBack(int below, bool fromLowerX);
  // Runs frames until a physics step has run (at any time scale).
  void PhysicsStep();

  // --- reading ---------------------------------------------------------------------
  float Volume(int floor) const { return emitter[floor]->volume; }
  std::array<float, 6> Volumes() const;
  float CabinY() const { return cabin->transform().position().y; }
  static float FloorY(int floor) { return (floor - 1) * FLOOR_HEIGHT; }
  // The clips the lift's emitter has started, in order, with the game time of each.
  struct Played {
    std::string clip;
    float t;
  };
  std::vector<Played> clipsPlayed;
  std::vector<std::string> ClipNames() const;

  // --- the building ---------------------------------------------------------------
  std::array<AudioSource*, 6> emitter{};  // by floor; [0] unused
  AudioSource* extraHigh = nullptr;       // floor 4, brought in going up
  AudioSource* extraLow = nullptr;        // floor 4, brought in going down
  std::array<FloorAudio*, 4> stairs{};
  SoundsOnFloor* soundscape = nullptr;
  LiftController* lift = nullptr;
  GameObject* cabin = nullptr;
  Door* cabinDoor = nullptr;
  std::array<Door*, 6> landingDoor{};  // by floor
  std::array<Transform*, 6> marker{};  // by floor

 private:
  AudioSource& MakeEmitter(const std::string& name, float volume);
  void MakeSoundscape();
  void MakeLift();
  int _soundListener = 0;
};

}  // namespace hush
