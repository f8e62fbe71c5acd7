#pragma once
// SleepingBuilding: once the last noise source has fallen silent the floors'
// own ambience (running water, murmur, music, telly, their stairwell echoes)
// stops too, so the building the player walks to bed through is quiet.
#include <vector>

#include "platform/engine/SceneScript.h"

namespace hush {

class SleepingBuilding : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Update() override;

  // --- queries -----------------------------------------------------------------
  bool asleep() const { return _asleep; }

  // --- scene-set fields ----------------------------------------------------------
  std::vector<Ref<GameObject>> ambience;  // every emitter at or below these stops

 private:
  void FallAsleep();

  bool _asleep = false;
};

}  // namespace hush
