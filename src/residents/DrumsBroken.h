#pragma once
// DrumsBroken: a breakable piece of the drum kit. Each time its prop breaks it
// lands a drum blow on the music (RockSound), whatever broke it.
#include "platform/engine/SceneScript.h"
#include "platform/kit/BreakableProp.h"

namespace hush {

class RockSound;

class DrumsBroken : public SceneScript, public BreakListener {
 public:
  // --- operations --------------------------------------------------------------
  // Answers the prop's "Broke".
  void Broke() override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<RockSound> rs;
};

}  // namespace hush
