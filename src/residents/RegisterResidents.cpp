// The residents subsystem's registrations: one line per component type, data
// struct and static reset (see platform/engine/Registry.h and StaticState.h).
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"

namespace hush {

void RegisterResidents([[maybe_unused]] Registry& registry) {
  HUSH_ADD(registry, Pee1);
  HUSH_ADD(registry, ToiletButton);
  HUSH_ADD(registry, TriggerCheckPee);
}

}  // namespace hush
