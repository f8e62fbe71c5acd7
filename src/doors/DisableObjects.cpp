/*
 * A player-tagged collider leaving the volume starts a routine that waits, then deactivates the
 * listed objects.
 */
#include "doors/DisableObjects.h"

#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"

namespace hush {

void DisableObjects::OnTriggerExit(Collider& other) {
  if (other.CompareTag("Player")) StartRoutine(DisableObjs());
}

Routine DisableObjects::DisableObjs() {
  co_await WaitForSeconds(DELAY_SECONDS);
  // Entries are resolved after the wait, so one that is gone by then is skipped.
  for (Ref<GameObject>& entry : gos)
    if (GameObject* object = entry.Get()) object->SetActive(false);
}

HUSH_REGISTER(DisableObjects) {
  type.Base<SceneScript>();
  type.Field("gos", &DisableObjects::gos);
}

}  // namespace hush
