#include "doors/EnableAfterTime.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

namespace hush {

void EnableAfterTime::Update() {
  time += Time::deltaTime();
  size_t opened = 0;
  for (RoomTimer& room : rooms) {
    // Strictly past its time: a timer at 0 waits for the first step that moves the clock.
    if (!room.open && time > room.timer) room.Fire();
    if (room.open) ++opened;
  }
  if (opened == rooms.size()) Destroy(*this);
}

HUSH_REGISTER(EnableAfterTime) {
  type.Base<SceneScript>();
  type.Field("rooms", &EnableAfterTime::rooms);
  type.Field("time", &EnableAfterTime::time);
}

}  // namespace hush
