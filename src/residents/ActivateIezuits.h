#pragma once
// ActivateIezuits: a breakable that, when broken, switches on the room set
// (EnableObjects) on its own object: what was hidden behind it appears.
#include "platform/engine/SceneScript.h"

namespace hush {

class ActivateIezuits : public SceneScript {
 public:
  // --- operations --------------------------------------------------------------
  // Answers the prop's "Broke".
  void Broke();
};

}  // namespace hush
