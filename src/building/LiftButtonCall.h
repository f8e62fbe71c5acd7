#pragma once
// LiftButtonCall: the call button on a landing. Using it brings the cabin to
// this landing's floor, unless a ride is already under way.
#include <cstdint>

#include "core/UsableItem.h"

namespace hush {

class LiftController;

class LiftButtonCall : public UsableItem {
 public:
  // --- operations --------------------------------------------------------------
  void Use() override { CallLift(); }
  void CallLift();

  // --- scene-set fields ----------------------------------------------------------
  Ref<LiftController> liftController;
  int32_t floor = 0;
};

}  // namespace hush
