/*
 * Carries the player up a ladder in four stages that Update runs in a fixed order. Use starts it:
 * with the key in hand it uses the hatch, takes control from the walker and the camera, and saves
 * the view's rotation. Each stage derives its progress from the shared timer `t` and returns true
 * once that reaches 1; the first three also reset `t` for the next stage. After the last one
 * Update gives control back.
 */
#include "residents/LadderUp.h"

#include "doors/UnlockDoor.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/kit/PlayerCamera.h"
#include "platform/kit/PlayerUse.h"
#include "platform/kit/PlayerWalker.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "weapons/KeyManager.h"

namespace hush {

void LadderUp::Use() {
  if (!KeyManager::keyHave) return;
  if (UnlockDoor* hatch = unDoor.Get(); hatch && hatch->gameObject().activeSelf()) hatch->Use();
  HoldPlayer(true);
  stage = LadderStage::InPoint;
  start = true;
  // Saved before any stage turns the view; StepOff turns back to it.
  if (Transform* view = View()) camA = view->rotation();
  if (PlayerCamera* look = cam.Get()) look->SetEnabled(false);
  t = 0;
}

void LadderUp::Update() {
  if (!start) return;
  switch (stage) {
    case LadderStage::InPoint:
      if (MoveToFoot()) stage = LadderStage::LookUp;
      break;
    case LadderStage::LookUp:
      if (LookUpTheLadder()) stage = LadderStage::TransUp;
      break;
    case LadderStage::TransUp:
      if (Climb()) stage = LadderStage::LookAgain;
      break;
    case LadderStage::LookAgain:
      if (StepOff()) {
        start = false;
        if (PlayerCamera* look = cam.Get()) look->SetEnabled(true);
        HoldPlayer(false);
        // Returns before the timer advances; Use sets `t` to 0 for the next climb.
        return;
      }
      break;
  }
  // Added after the stage has run, so a stage just entered starts with this frame's time, not 0.
  t += Time::deltaTime();
}

// --- the stages -------------------------------------------------------------------

bool LadderUp::MoveToFoot() {
  // The stage lasts a third of a second: t = 0.2 gives 0.6 and it goes on, t = 0.34 gives 1.02 and
  // it ends.
  const float f = 3 * t;
  if (plA) {
    MovePlayer(plA->position(), f);
    TurnView(plA->rotation(), f);
  }
  if (f < 1) return false;
  t = 0;
  return true;
}

bool LadderUp::LookUpTheLadder() {
  // Lasts 1 / speedCam seconds, so a speedCam of 2 takes half a second; it must be above zero for
  // the stage to end.
  const float f = t * speedCam;
  if (plB) TurnView(plB->rotation(), f);
  if (f < 1) return false;
  t = 0;
  stepCount = 0;
  return true;
}

bool LadderUp::Climb() {
  const float p = t * speedLadder;
  // Blends between two fixed points, so ladCurve alone shapes the motion, while the stage ends on
  // `p` whatever the curve returns. Without both markers the body stays put but the stage still
  // runs its time.
  if (plA && plB)
    if (Transform* body = player.Get())
      body->SetPosition(Vector3::Lerp(plA->position(), plB->position(), Mathf::Clamp01(ladCurve.Evaluate(p))));
  Footstep(p);
  if (p < 1) return false;
  t = 0;
  return true;
}

bool LadderUp::StepOff() {
  const float f = 2 * t;
  if (plC) MovePlayer(plC->position(), f);
  TurnView(camA, f);
  return f >= 1;
}

// --- helpers ------------------------------------------------------------------------

// The first step falls as the climb begins, the others at set points of it.
void LadderUp::Footstep(float progress) {
  if (stepCount >= FOOTSTEPS) return;
  // After one step STEP_AT[0] must be passed for the second, and so on. At most one step falls per
  // frame, so steps owed after a long frame come one by one.
  if (stepCount > 0 && progress <= STEP_AT[stepCount - 1]) return;
  // Counted even when there is no clip to play, so the count follows the climb and not the sound.
  ++stepCount;
  if (step.empty()) {
    if (!_warnedNoSteps) Log::Warning(gameObject().name() + ": the ladder has no footstep clips");
    _warnedNoSteps = true;
    return;
  }
  if (AudioSource* feet = source.Get())
    feet->PlayOneShot(step[static_cast<size_t>(Random::Range(0, static_cast<int>(step.size())))]);
}

// The walker moves and drops the body by itself; while it is off only the
// climb moves the player. Both hands are on the rungs: no weapon switch.
void LadderUp::HoldPlayer(bool held) {
  Transform* body = player.Get();
  PlayerWalker* walker = body ? body->gameObject().GetComponent<PlayerWalker>() : nullptr;
  if (!walker) return;
  walker->SetEnabled(!held);
  walker->hideWeapon = held;
}

Transform* LadderUp::View() const {
  PlayerCamera* look = cam.Get();
  return look ? &look->transform() : nullptr;
}

void LadderUp::TurnView(Quaternion toward, float f) {
  // Blends from the current rotation, not the one at the stage's start, so the turn closes in
  // faster than `f` grows; the clamped 1 on the last frame lands it on the target.
  if (Transform* view = View()) view->SetRotation(Quaternion::Lerp(view->rotation(), toward, Mathf::Clamp01(f)));
}

void LadderUp::MovePlayer(Vector3 toward, float f) {
  if (Transform* body = player.Get()) body->SetPosition(Vector3::Lerp(body->position(), toward, f));
}

HUSH_REGISTER(LadderUp) {
  type.Base<UsableItem>();
  type.Field("cam", &LadderUp::cam);
  type.Field("player", &LadderUp::player);
  type.Field("speedCam", &LadderUp::speedCam);
  type.Field("speedLadder", &LadderUp::speedLadder);
  type.Field("ladCurve", &LadderUp::ladCurve);
  type.Field("plA", &LadderUp::plA);
  type.Field("plB", &LadderUp::plB);
  type.Field("plC", &LadderUp::plC);
  type.Field("source", &LadderUp::source);
  type.Field("step", &LadderUp::step);
  type.Field("unDoor", &LadderUp::unDoor);
  type.Property("start", &LadderUp::isClimbing);
  type.Property("stepCount", &LadderUp::footsteps);
}

}  // namespace hush
