#pragma once
// DoorNeighbor: the doorway of a neighbour who answers the bell. Walking away
// sends the neighbour back: the bell's pending opening is called off, the
// door closes, and a second later the low-pass that muffles the voice through
// the door is back at 1500 Hz (where it also starts).
#include <memory>

#include "platform/engine/SceneScript.h"

namespace hush {

class Animator;
class AudioMixer;
class DoorBell;

class DoorNeighbor : public SceneScript {
 public:
  static constexpr float MUFFLED_HZ = 1500;
  static constexpr const char* LOWPASS = "LowpassSimple";

  // --- lifecycle -------------------------------------------------------------
  void Start() override;
  void OnTriggerExit(Collider& other) override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<Animator> animator;  // the door's, with its bool "open"; optional
  Ref<DoorBell> doorBell;
  std::shared_ptr<AudioMixer> masterMixer;

 private:
  Routine LowpassSimple();
  void Muffle();
};

}  // namespace hush
