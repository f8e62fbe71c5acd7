#pragma once
// RoomTimer: one room's wake-up after a set play time (a plain record kept in
// EnableAfterTime's list): objects come on, one object goes off, and the
// room's bell starts bringing its neighbour to the door.
#include <vector>

#include "platform/engine/GameObject.h"

namespace hush {

class DoorBell;

struct RoomTimer {
  std::vector<Ref<GameObject>> objsEn{};
  Ref<GameObject> objDis{};
  Ref<DoorBell> bell{};
  float timer = 0;
  bool open = false;  // fired

  // Switches the room over; the caller marks it open.
  void Fire();
};

}  // namespace hush
