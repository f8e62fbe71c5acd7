#pragma once
// Presentation: a character walking across a menu scene: along its left
// axis up to maxX, a turn about, back to x = 0, a quarter turn to face the
// player, and it stands there.
#include "platform/engine/SceneScript.h"

namespace hush {

class Presentation : public SceneScript {
 public:
  void Update() override;

  bool left = true;
  bool rotated = false;
  bool move = false;
  float speed = 0.35f;
  float maxX = 16;
};

}  // namespace hush
