// The superhit subsystem's registrations: one line per component type, data
// struct and static reset (see platform/engine/Registry.h and StaticState.h).
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"

namespace hush {

void RegisterSuperHit(Registry& registry) {
  HUSH_ADD(registry, PlayerPrefsSuperHitStorage);
  HUSH_ADD(registry, SuperHitService);
  HUSH_ADD(registry, SuperHitUIController);
}

}  // namespace hush
