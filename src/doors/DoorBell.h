#pragma once
// DoorBell: the bell beside a neighbour's door. Ringing it brings the
// neighbour: the room behind the door becomes current, and after
// `delayBeforeOpen` the door opens, either for this ring only (`again`) or
// for good, turning it into an automatic door. Walking away from the door
// sends the neighbour back (StopCor); a room timer may switch the bell on.
#include <string>

#include "core/UsableItem.h"

namespace hush {

class RotateDoor;

class DoorBell : public UsableItem {
 public:
  // --- operations --------------------------------------------------------------
  void Use() override { Ring(); }
  void Ring();
  // Calls off a pending answer; the bell may be rung again until its door has opened.
  void StopCor();

  // --- queries -----------------------------------------------------------------
  bool isAnswering() const { return alreadyRing; }

  // --- scene-set fields ----------------------------------------------------------
  float delayBeforeOpen = 0;
  Ref<RotateDoor> doorNeighbor;
  std::string neighbor;
  bool again = false;
  bool itsWork = true;

 private:
  Routine OpenDoor();

  bool alreadyRing = false;
  bool _openedForGood = false;
};

}  // namespace hush
