/*
 * Handles a single use of a door handle: an optional achievement, then one of two door calls, then
 * removal of this component.
 */
#include "doors/ClickOpenDoor.h"

#include "doors/DoorLinks.h"
#include "doors/RotateDoor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

namespace hush {

void ClickOpenDoor::OpenDoor() {
  if (_used) return;
  // Set before the door is checked, so a handle with no door is used up too.
  _used = true;
  if (crimeAch) AchievementGiver::Grant(DETECTIVE_ACHIEVEMENT);
  if (RotateDoor* target = door.Get()) {
    if (openForever)
      target->OpenForever(true);
    else
      target->Open(false);
  }
  Destroy(*this);
}

HUSH_REGISTER(ClickOpenDoor) {
  type.Base<UsableItem>();
  type.Field("openForever", &ClickOpenDoor::openForever);
  type.Field("door", &ClickOpenDoor::door);
  type.Field("crimeAch", &ClickOpenDoor::crimeAch);
  type.Op("OpenDoor", &ClickOpenDoor::OpenDoor);
}

}  // namespace hush
