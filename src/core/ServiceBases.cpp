// Registrations of the abstract bases that later subsystems' services derive
// from, so scene references and the registry's type checks see through them.
#include "core/SeniorKeyHand.h"
#include "core/SuperHitSource.h"
#include "platform/engine/Registry.h"

namespace hush {

HUSH_REGISTER(SuperHitSource) { type.Base<SceneScript>(); }
HUSH_REGISTER(SeniorKeyHand) { type.Base<SceneScript>(); }

}  // namespace hush
