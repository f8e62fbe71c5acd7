#pragma once
// LadderUp: the ladder to the roof hatch. Used while the player carries the
// senior's key, it unlocks the hatch and plays a scripted climb: the player
// is drawn to the foot of the ladder, looks up, climbs with five footsteps
// and steps off at the top, looking as before. The player is a character
// controller: its walker (input and gravity) and its camera look are off for
// the climb, so nothing but the climb moves it, and it ends standing on top.
#include <memory>
#include <vector>

#include "core/UsableItem.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Quaternion.h"

namespace hush {

class AudioClip;
class AudioSource;
class PlayerCamera;
class UnlockDoor;

class LadderUp : public UsableItem {
 public:
  enum class LadderStage { InPoint = 0, LookUp = 1, TransUp = 2, LookAgain = 3 };
  static constexpr int FOOTSTEPS = 5;
  // The climb's progress at which the second to fifth footsteps fall.
  static constexpr float STEP_AT[FOOTSTEPS - 1] = {0.195f, 0.44f, 0.68f, 0.88f};

  // --- lifecycle -------------------------------------------------------------
  void Update() override;

  // --- operations --------------------------------------------------------------
  // Starts (or restarts) the climb if the player has the key.
  void Use() override;
  bool IsLadder() const override { return true; }

  // --- queries -----------------------------------------------------------------
  bool isClimbing() const { return start; }
  LadderStage currentStage() const { return stage; }
  int footsteps() const { return stepCount; }

  // --- scene-set fields ----------------------------------------------------------
  Ref<PlayerCamera> cam;
  Ref<Transform> player;
  float speedCam = 1;
  float speedLadder = 1;
  AnimationCurve ladCurve;
  Ref<Transform> plA;  // foot of the ladder, and the view there
  Ref<Transform> plB;  // top of the ladder, and the view looking up
  Ref<Transform> plC;  // where the player steps off
  Ref<AudioSource> source;
  std::vector<std::shared_ptr<AudioClip>> step;
  Ref<UnlockDoor> unDoor;

 private:
  // Each returns true when its stage is complete.
  bool MoveToFoot();
  bool LookUpTheLadder();
  bool Climb();
  bool StepOff();
  void Footstep(float progress);
  void HoldPlayer(bool held);
  Transform* View() const;
  void TurnView(Quaternion toward, float f);
  void MovePlayer(Vector3 toward, float f);

  LadderStage stage = LadderStage::InPoint;
  Quaternion camA;
  bool start = false;
  float t = 0;
  int stepCount = 0;
  bool _warnedNoSteps = false;
};

}  // namespace hush
