#pragma once
// FloorAudio: a trigger volume in the staircase between two floors (the
// higher floor lies toward greater x). Walking through it hands the floor
// reached to the soundscape; stepping back out on the side of entry changes
// nothing. Every entry also gives the rating prompt its chance to show.
#include "building/VolumeAndAuido.h"
#include "platform/engine/SceneScript.h"

namespace hush {

// The rating prompt as the staircase sees it (the shell's RateGameTime implements it).
class RatePrompt {
 public:
  virtual ~RatePrompt() = default;
  // Restarts the prompt's wait, when rating prompts are on.
  virtual void StartRatePanel() = 0;
};

class FloorAudio : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // --- queries -----------------------------------------------------------------
  bool InHigher() const { return inHigher; }

  // --- scene-set fields ----------------------------------------------------------
  VolumeAndAuido lowFloor;
  VolumeAndAuido highFloor;

 private:
  void AskForRating();

  bool inHigher = false;       // entered from the lower-x side, so leaving toward greater x goes up
  bool enter = false;          // the player is inside; kept for the inspector
  Ref<Component> _ratePrompt;  // a RatePrompt
};

}  // namespace hush
