#pragma once
// DeathScreen: the way on when the player is knocked out. It watches the
// player's avatar; at its death the world stands still and the screen (with
// the score, Play again and Menu) shows.
#include "platform/engine/Event.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class PlayerAvatar;
class Text;

class DeathScreen : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Start() override;
  void OnDisable() override;

  // --- operations --------------------------------------------------------------
  void Show();

  // --- scene-set fields --------------------------------------------------------
  Ref<PlayerAvatar> player;  // the scene's player avatar when empty
  Ref<GameObject> screen;
  Ref<Text> scoreTxt;

 private:
  Subscription<PlayerAvatar&> _onDeath;
};

}  // namespace hush
