/*
 * Runs a delayed clean-up that the player's presence cancels. StartDeact launches the Deactive
 * coroutine, which waits and then hides the lift's two objects; a player inside the trigger stops
 * that coroutine and deactivates this object.
 */
#include "building/TriggerCheckPee.h"

#include "building/LiftController.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"

namespace hush {

void TriggerCheckPee::StartDeact() { StartRoutine(Deactive()); }

void TriggerCheckPee::StopCor() { StopAllRoutines(); }

Routine TriggerCheckPee::Deactive() {
  co_await WaitForSeconds(waitTime);
  // Looked up after the wait, so a lift that went away during the countdown ends the routine
  // quietly.
  LiftController* lift = lf.Get();
  if (!lift) co_return;
  if (GameObject* pool = lift->pool.Get()) pool->SetActive(false);
  if (GameObject* pee = lift->pee.Get()) pee->SetActive(false);
}

// Nobody cleans up with the player watching.
void TriggerCheckPee::OnTriggerStay(Collider& other) {
  if (!other.CompareTag("Player")) return;
  StopAllRoutines();
  gameObject().SetActive(false);
}

HUSH_REGISTER(TriggerCheckPee) {
  type.Base<SceneScript>();
  type.Field("lf", &TriggerCheckPee::lf);
  type.Field("waitTime", &TriggerCheckPee::waitTime);
  type.Op("StartDeact", &TriggerCheckPee::StartDeact);
  type.Op("StopCor", &TriggerCheckPee::StopCor);
}

}  // namespace hush
