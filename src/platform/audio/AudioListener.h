#pragma once
// AudioListener: the ears, as a rule on the player's camera. The first live
// listener is the one heard through. Process-wide, like a conventional engine's:
// a master volume and a pause that holds every source where it is.
#include "platform/engine/Component.h"

namespace hush {

class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  static float volume();
  static void SetVolume(float volume);  // 0..1
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace hush
