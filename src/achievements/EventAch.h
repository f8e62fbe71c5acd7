#pragma once
// EventAch: earns an achievement when the prop on its object breaks (the
// breakable prop's "Broke"), and, on the lift controller's object, passes the
// lift's inside rides ("GoLift") on to the achievements of the hub.
#include <cstdint>

#include "building/LiftController.h"
#include "platform/engine/SceneScript.h"
#include "platform/kit/BreakableProp.h"

namespace hush {

class EventAch : public SceneScript, public BreakListener, public LiftRideListener {
 public:
  // --- operations --------------------------------------------------------------
  void Broke() override;
  void GoLift(int floor) override;

  // --- scene-set fields ----------------------------------------------------------
  int32_t index = 0;  // an achEnum id
};

}  // namespace hush
