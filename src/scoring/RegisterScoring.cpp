// The scoring subsystem's registrations: one line per component type, data
// struct and static reset (see platform/engine/Registry.h and StaticState.h).
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"

namespace hush {

void RegisterScoring([[maybe_unused]] Registry& registry) {
  HUSH_ADD(registry, ComboUIController);
  HUSH_ADD(registry, HatredMeter);
  HUSH_ADD(registry, ScoreBreakable);
  HUSH_ADD(registry, ScoreService);
  HUSH_ADD(registry, ScoreUIController);
  HUSH_ADD(registry, UIPopup);
  HUSH_ADD_STRUCT(registry, ScoreRules);
}

}  // namespace hush
