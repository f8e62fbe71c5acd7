#pragma once
// Rotatefan: a ceiling fan's blades, turned a fixed step about their own z
// axis every frame (so faster at a higher frame rate, as it always was).
#include "platform/engine/SceneScript.h"

namespace hush {

class Rotatefan : public SceneScript {
 public:
  void Start() override { _t = &transform(); }
  void Update() override;

  float speed = 5;  // degrees per frame

 private:
  Ref<Transform> _t;
};

}  // namespace hush
