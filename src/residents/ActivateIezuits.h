#pragma once
// ActivateIezuits: a breakable that, when broken, switches on the room set
// (EnableObjects) on its own object: what was hidden behind it appears.
#include "platform/engine/SceneScript.h"
#include "platform/kit/BreakableProp.h"

namespace hush {

class ActivateIezuits : public SceneScript, public BreakListener {
 public:
  // --- operations --------------------------------------------------------------
  // Answers the prop's "Broke".
  void Broke() override;
};

}  // namespace hush
