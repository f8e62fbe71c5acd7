/*
 * Switches a room over in one call and lists the record's fields for the registry.
 */
#include "doors/RoomTimer.h"

#include "doors/DoorBell.h"
#include "platform/engine/Registry.h"

namespace hush {

// Neither timer nor open is tested here: when to fire, and whether to fire again, is up to the
// caller.
void RoomTimer::Fire() {
  for (Ref<GameObject>& entry : objsEn)
    if (GameObject* object = entry.Get()) object->SetActive(true);
  if (GameObject* off = objDis.Get()) off->SetActive(false);
  open = true;
  if (DoorBell* doorBell = bell.Get()) doorBell->itsWork = true;
}

HUSH_STRUCT(RoomTimer) {
  s.Field("objsEn", &RoomTimer::objsEn);
  s.Field("objDis", &RoomTimer::objDis);
  s.Field("bell", &RoomTimer::bell);
  s.Field("timer", &RoomTimer::timer);
  s.Field("open", &RoomTimer::open);
}

}  // namespace hush
