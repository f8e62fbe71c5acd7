#pragma once
// DisableByTime: an object (an effect, a message) that switches itself off
// `delay` seconds after it is switched on. Each switch-on starts a full wait.
#include "platform/engine/SceneScript.h"

namespace hush {

class DisableByTime : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  // Deactivating the object stops the pending wait along with the object's routines.
  void OnEnable() override;

  // --- scene-set fields ----------------------------------------------------------
  float delay = 5;

 private:
  Routine Disable();
};

}  // namespace hush
