/*
 * Passes a landing button's press to the lift controller as a call to its own floor; without a
 * controller the press does nothing.
 */
#include "building/LiftButtonCall.h"

#include "building/LiftController.h"
#include "platform/engine/Registry.h"

namespace hush {

void LiftButtonCall::CallLift() {
  if (LiftController* lift = liftController.Get()) lift->CallCabin(floor);
}

HUSH_REGISTER(LiftButtonCall) {
  type.Base<UsableItem>();
  type.Field("liftController", &LiftButtonCall::liftController);
  type.Field("floor", &LiftButtonCall::floor);
  type.Op("CallLift", &LiftButtonCall::CallLift);
}

}  // namespace hush
