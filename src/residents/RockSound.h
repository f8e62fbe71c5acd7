#pragma once
// RockSound: the music room's loud music, on the object with its emitter. It
// takes blows (a drum piece breaking weighs 0.5, anything else 1) and falls
// silent for good at `needValue`, counting itself as a silenced noise source
// through its own NoiseSource marker. A yell in its room switches it off too.
#include "platform/engine/SceneScript.h"

namespace hush {

class GameController;

class RockSound : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Start() override;

  // --- operations --------------------------------------------------------------
  // One blow on the music; ignored once it is off.
  void DisableSound(bool drum);

  // --- scene-set fields ----------------------------------------------------------
  Ref<GameController> gameController;
  float needValue = 2.5f;
  float counter = 0;
  bool off = false;  // final; a yell sets it without touching the emitter
};

}  // namespace hush
