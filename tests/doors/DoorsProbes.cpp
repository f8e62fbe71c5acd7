// Registrations of the stand-ins DoorsWorld builds.
#include "DoorsWorld.h"
#include "platform/engine/Registry.h"
#include "support/TestTypes.h"

namespace hush {

HUSH_TEST_REGISTER(WeaponsProbe) { type.Base<SceneScript>(); }
HUSH_TEST_REGISTER(CallProbe) { type.Base<SeniorKeyHand>(); }
HUSH_TEST_REGISTER(CakeProbe) { type.Base<SceneScript>(); }

}  // namespace hush
