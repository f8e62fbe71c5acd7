/*
 * Toggles the bicycle in two steps through one static flag, so the volume that arms the trick and
 * the one that plays it can be different objects.
 */
#include "residents/Bicycle.h"

#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"
#include "platform/physics/Collider.h"

namespace hush {

void Bicycle::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (seeTrig) {
    see = true;
  } else if (see) {
    if (GameObject* bike = bicycle.Get()) bike->SetActive(!bike->activeSelf());
    see = false;
  }
}

HUSH_REGISTER(Bicycle) {
  type.Base<SceneScript>();
  type.Field("bicycle", &Bicycle::bicycle);
  type.Field("seeTrig", &Bicycle::seeTrig);
}

// The flag outlives the volumes, so it needs its own reset.
HUSH_STATIC_RESET(Bicycle) { Bicycle::see = false; }

}  // namespace hush
