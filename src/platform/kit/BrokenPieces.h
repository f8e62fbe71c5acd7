#pragma once
// BrokenPieces: the heap a broken prop leaves behind. Holds the pieces as
// children and clears them all away once their time is up, so a long game does
// not fill the floors with debris.
#include "platform/engine/SceneScript.h"

namespace hush {

class BrokenPieces : public SceneScript {
 public:
  void Update() override;

  float lifetime = 8;  // seconds of game time
  float age = 0;
};

}  // namespace hush
