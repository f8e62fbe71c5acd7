// The ads subsystem's registrations: one line per component type, data
// struct and static reset (see platform/engine/Registry.h and StaticState.h).
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"

namespace hush {

void RegisterAds(Registry& registry) {
  HUSH_ADD(registry, AdsDelayHost);
  HUSH_ADD(registry, AdsManager);
}

}  // namespace hush
