#pragma once
// HummerAudio: a volume the hammer swings into. When the object named
// `hammerName` arrives (any collider, not only the player's) the hammer's
// blow sounds from the start.
#include <string>

#include "platform/engine/SceneScript.h"

namespace hush {

class AudioSource;

class HummerAudio : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void OnTriggerEnter(Collider& other) override;

  // --- scene-set fields ----------------------------------------------------------
  std::string hammerName = "Hammer_02_Top";
  Ref<AudioSource> hammerAudio;
};

}  // namespace hush
