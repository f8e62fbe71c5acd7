#pragma once
// Projectile: a thrown thing that removes itself five seconds of game time
// after it was made.
#include "platform/engine/SceneScript.h"

namespace hush {

class Projectile : public SceneScript {
 public:
  void Start() override { timer = 5; }
  void Update() override;

  float timer = 5;
};

}  // namespace hush
