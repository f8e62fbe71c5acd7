/*
 * Each enable starts one routine that waits out the delay and then deactivates the object it runs
 * on.
 */
#include "doors/DisableByTime.h"

#include "platform/engine/Registry.h"

namespace hush {

void DisableByTime::OnEnable() { StartRoutine(Disable()); }

Routine DisableByTime::Disable() {
  co_await WaitForSeconds(delay);
  gameObject().SetActive(false);
}

HUSH_REGISTER(DisableByTime) {
  type.Base<SceneScript>();
  type.Field("delay", &DisableByTime::delay);
}

}  // namespace hush
