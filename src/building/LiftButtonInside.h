#pragma once
// LiftButtonInside: a floor button in the cabin. Using it sends the cabin to
// its floor, unless a ride is already under way.
#include <cstdint>

#include "core/UsableItem.h"

namespace hush {

class LiftController;

class LiftButtonInside : public UsableItem {
 public:
  // --- operations --------------------------------------------------------------
  void Use() override { GoLift(); }
  void GoLift();

  // --- scene-set fields ----------------------------------------------------------
  Ref<LiftController> liftController;
  int32_t floor = 0;
};

}  // namespace hush
