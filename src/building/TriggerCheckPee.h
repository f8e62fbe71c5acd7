#pragma once
// TriggerCheckPee: a trigger volume in the lift cabin that cleans up the
// lift's puddle. The lift switches it on and starts the clean-up; it happens
// `waitTime` later unless the player is standing in the cabin, which calls it
// off and switches the trigger back off until the lift tries again.
#include "platform/engine/SceneScript.h"

namespace hush {

class LiftController;

class TriggerCheckPee : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void OnTriggerStay(Collider& other) override;

  // --- operations --------------------------------------------------------------
  // Starts the clean-up countdown.
  void StartDeact();
  // Calls off a pending clean-up.
  void StopCor();

  // --- scene-set fields ----------------------------------------------------------
  Ref<LiftController> lf;  // owns the puddle objects
  float waitTime = 45;

 private:
  Routine Deactive();
};

}  // namespace hush
