/*
 * Passes a cabin button's press to GoCabin, which, unlike a landing call, also closes doors;
 * without a controller the press does nothing.
 */
#include "building/LiftButtonInside.h"

#include "building/LiftController.h"
#include "platform/engine/Registry.h"

namespace hush {

void LiftButtonInside::GoLift() {
  if (LiftController* lift = liftController.Get()) lift->GoCabin(floor);
}

HUSH_REGISTER(LiftButtonInside) {
  type.Base<UsableItem>();
  type.Field("liftController", &LiftButtonInside::liftController);
  type.Field("floor", &LiftButtonInside::floor);
  type.Op("GoLift", &LiftButtonInside::GoLift);
}

}  // namespace hush
