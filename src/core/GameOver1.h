#pragma once
// GameOver1: the end of the game. Walking into its trigger ends the game with
// the scene's closing message; the atomic bomb ending calls GameOver(true),
// which replaces the message first. Either way the world stands still and the
// end screen shows the final score.
#include "platform/engine/SceneScript.h"

namespace hush {

class Text;

class GameOver1 : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void OnTriggerEnter(Collider& other) override;

  // --- operations --------------------------------------------------------------
  // Shows the end screen; `replaceMessage` swaps in the bomb ending's message.
  void GameOver(bool replaceMessage);

  // --- scene-set fields ----------------------------------------------------------
  Ref<GameObject> gameOverGui;  // the end screen
  Ref<Text> scoreTxt;
  Ref<Text> text;  // the closing message

  static constexpr const char* BOMB_MESSAGE = "all noise sources eliminated,\nI can sleep sweetly !!! (Forever)";
};

}  // namespace hush
