#pragma once
// GameOver: an end-screen trigger. When the player walks in and the scene's
// sound count is complete, the world stands still and the end screen shows
// the final score.
#include <cstdint>

#include "platform/engine/SceneScript.h"

namespace hush {

class Text;

class GameOver : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void OnTriggerEnter(Collider& other) override;

  // --- scene-set fields ----------------------------------------------------------
  int32_t soundsEliminated = 0;
  int32_t amountSounds = 0;
  Ref<GameObject> gameOverGui;  // the end screen
  Ref<Text> scoreTxt;
};

}  // namespace hush
