// The doors subsystem's registrations: one line per component type, data
// struct and static reset (see platform/engine/Registry.h and StaticState.h).
#include "core/HubService.h"
#include "doors/CodePanel.h"
#include "doors/Paper.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"

namespace hush {

// Each name here pairs with a block in the type's own source file, as PhonePanel does with
// HUSH_REGISTER and HUSH_STATIC_RESET; a new door component needs both halves.
void RegisterDoors([[maybe_unused]] Registry& registry) {
  HUSH_ADD(registry, ClickOpenDoor);
  HUSH_ADD(registry, CodePanel);
  HUSH_ADD(registry, DisableByTime);
  HUSH_ADD(registry, DisableObjects);
  HUSH_ADD(registry, Door);
  HUSH_ADD(registry, DoorBell);
  HUSH_ADD(registry, EnableAfterTime);
  HUSH_ADD(registry, EnableObjects);
  HUSH_ADD(registry, LayersSwitcher);
  HUSH_ADD(registry, OpenDoor);
  HUSH_ADD(registry, Paper);
  HUSH_ADD(registry, PaperObj);
  HUSH_ADD(registry, PhonePanel);
  HUSH_ADD(registry, PhotoObj);
  HUSH_ADD(registry, RotateDoor);
  HUSH_ADD(registry, UnlockDoor);
  // A plain record and not a component, so it pairs with HUSH_STRUCT.
  HUSH_ADD_STRUCT(registry, RoomTimer);
  // Resets are for types with static state, such as PhonePanel's pp or RotateDoor's enterTrig.
  HUSH_ADD_RESET(registry, EnableObjects);
  HUSH_ADD_RESET(registry, PhonePanel);
  HUSH_ADD_RESET(registry, PhotoObj);
  HUSH_ADD_RESET(registry, RotateDoor);
  // Ties service names to GameController's fields; PaperObj reaches Paper through the second one.
  HubService(registry, "codePanel", &GameController::codePanel);
  HubService(registry, "paper", &GameController::paper);
}

}  // namespace hush
