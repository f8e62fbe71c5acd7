#pragma once
// DisableObjects: a trigger volume that switches a list of objects off one
// second after the player leaves it (the things left behind a corner).
// Every exit schedules its own switch-off.
#include <vector>

#include "platform/engine/SceneScript.h"

namespace hush {

class DisableObjects : public SceneScript {
 public:
  static constexpr float DELAY_SECONDS = 1;

  // --- lifecycle -------------------------------------------------------------
  void OnTriggerExit(Collider& other) override;

  // --- scene-set fields ----------------------------------------------------------
  std::vector<Ref<GameObject>> gos;

 private:
  Routine DisableObjs();
};

}  // namespace hush
