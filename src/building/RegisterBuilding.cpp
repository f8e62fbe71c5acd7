// The building subsystem's registrations: one line per component type, data
// struct and static reset (see platform/engine/Registry.h and StaticState.h).
#include "building/SoundsOnFloor.h"
#include "core/HubService.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"

namespace hush {

void RegisterBuilding(Registry& registry) {
  HUSH_ADD(registry, DisableLift);
  HUSH_ADD(registry, SleepingBuilding);
  HUSH_ADD(registry, LiftPuddle);
  HUSH_ADD(registry, FloorAudio);
  HUSH_ADD(registry, LiftButtonCall);
  HUSH_ADD(registry, LiftButtonInside);
  HUSH_ADD(registry, LiftController);
  HUSH_ADD(registry, SoundsOnFloor);
  HUSH_ADD(registry, TriggerCheckPee);
  HUSH_ADD_STRUCT(registry, Lift);
  HubService(registry, "soundsOnFloor", &GameController::soundsOnFloor);
  HUSH_ADD_STRUCT(registry, VolumeAndAuido);
}

}  // namespace hush
