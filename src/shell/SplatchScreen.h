#pragma once
// SplatchScreen: the first scene's logo. Time starts at 1, the logo's
// material fades in, holds and fades out, and when the three times have
// passed the next scene (the main menu) opens, whatever the fade's state.
#include <string>

#include "platform/engine/SceneScript.h"

namespace hush {

class SplatchScreen : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Awake() override;
  void Start() override;

  // --- scene-set fields --------------------------------------------------------
  Ref<GameObject> _Logo;  // has a renderer whose material colour fades
  float _FadeInTime = 1;
  float _WaitingTime = 1;
  float _FadeOutTime = 1;
  std::string _nextScene;

 private:
  Routine Show();
};

}  // namespace hush
