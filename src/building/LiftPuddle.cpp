/*
 * Calls the lift's NeedCheck each time this component is enabled; with no lift set, nothing
 * happens.
 */
#include "building/LiftPuddle.h"

#include "building/LiftController.h"
#include "platform/engine/Registry.h"

namespace hush {

void LiftPuddle::OnEnable() {
  if (LiftController* controller = lift.Get()) controller->NeedCheck();
}

HUSH_REGISTER(LiftPuddle) {
  type.Base<SceneScript>();
  type.Field("lift", &LiftPuddle::lift);
}

}  // namespace hush
