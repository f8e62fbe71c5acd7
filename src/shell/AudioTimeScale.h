#pragma once
// AudioTimeScale: a sound that follows the game's time: its pitch is the
// time scale every frame, so it slows with the game and stops when paused.
#include "platform/engine/SceneScript.h"

namespace hush {

class AudioSource;

class AudioTimeScale : public SceneScript {
 public:
  void Start() override;
  void Update() override;

 private:
  Ref<AudioSource> _source;
};

}  // namespace hush
