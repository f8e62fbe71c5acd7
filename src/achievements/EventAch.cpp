/*
 * Both events go to the tracker found at the moment of the call, so nothing stale is kept across
 * scenes, and without a tracker they are dropped.
 */
#include "achievements/EventAch.h"

#include "achievements/Achievements.h"
#include "platform/engine/Registry.h"

namespace hush {

void EventAch::Broke() {
  if (Achievements* tracker = Achievements::Current()) tracker->GetAch(index);
}

void EventAch::GoLift(int floor) {
  if (Achievements* tracker = Achievements::Current()) tracker->GoLift(floor);
}

HUSH_REGISTER(EventAch) {
  type.Base<SceneScript>();
  type.Field("index", &EventAch::index);
  type.Op("Broke", &EventAch::Broke);
  type.Op("GoLift", &EventAch::GoLift);
}

}  // namespace hush
