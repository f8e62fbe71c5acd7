// The fuel subsystem's registrations: one line per component type, data
// struct and static reset (see platform/engine/Registry.h and StaticState.h).
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"

namespace hush {

void RegisterFuel(Registry& registry) {
  HUSH_ADD(registry, ButtonScale);
  HUSH_ADD(registry, CarFuelEnforcer);
  HUSH_ADD(registry, CarFuelTicker);
  HUSH_ADD(registry, ConfirmDialog);
  HUSH_ADD(registry, FuelCanPickup);
  HUSH_ADD(registry, FuelHud);
  HUSH_ADD(registry, FuelStationZone);
  HUSH_ADD_RESET(registry, CarFuelTicker);
  HUSH_ADD_RESET(registry, FuelService);
}

}  // namespace hush
