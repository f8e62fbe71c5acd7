/*
 * Takes the cake's disabling as the pickup and clears a flag on its door and on that door's bell.
 */
#include "residents/TakeCake.h"

#include "doors/DoorBell.h"
#include "doors/RotateDoor.h"
#include "platform/engine/Registry.h"

namespace hush {

void TakeCake::OnDisable() {
  RotateDoor* d = door.Get();
  // On scene unload the door can be gone before the cake is disabled.
  if (!d) return;
  d->hideWeapon = false;
  if (DoorBell* bell = d->doorbell.Get()) bell->again = false;
}

HUSH_REGISTER(TakeCake) {
  type.Base<SceneScript>();
  type.Field("door", &TakeCake::door);
}

}  // namespace hush
