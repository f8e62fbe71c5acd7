#include "doors/DoorBell.h"

#include "doors/DoorLinks.h"
#include "doors/RotateDoor.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/services/Analytics.h"

namespace hush {

void DoorBell::Ring() {
  if (AudioSource* source = GetComponent<AudioSource>()) source->Play();
  // A zombie's flat groans back (once) when its bell rings.
  if (auto* groan = GetComponent<BellAnswer>()) groan->Sound();
  Analytics::CustomEvent("Ring To " + neighbor);
  if (!alreadyRing && doorNeighbor && itsWork) StartRoutine(OpenDoor());
}

Routine DoorBell::OpenDoor() {
  alreadyRing = true;
  doorNeighbor->EnableObject();
  co_await WaitForSeconds(1);
  // Two waits, so a delay under a second still takes a second and one frame.
  co_await WaitForSeconds(delayBeforeOpen - 1);
  RotateDoor* door = doorNeighbor.Get();
  if (!door) co_return;
  if (again) {
    door->Open(false);
    alreadyRing = false;
  } else {
    door->OpenForever(false);
    _openedForGood = true;
  }
}

// A neighbour sent back before the door ever opened may be rung for again:
// otherwise a once-only bell walked away from would keep its door shut for the game.
void DoorBell::StopCor() {
  StopAllRoutines();
  if (!_openedForGood) alreadyRing = false;
}

HUSH_REGISTER(DoorBell) {
  type.Base<UsableItem>();
  type.Field("delayBeforeOpen", &DoorBell::delayBeforeOpen);
  type.Field("doorNeighbor", &DoorBell::doorNeighbor);
  type.Field("neighbor", &DoorBell::neighbor);
  type.Field("again", &DoorBell::again);
  type.Field("itsWork", &DoorBell::itsWork);
  type.Property("alreadyRing", &DoorBell::isAnswering);
  type.Op("Ring", &DoorBell::Ring);
  type.Op("StopCor", &DoorBell::StopCor);
}

}  // namespace hush
