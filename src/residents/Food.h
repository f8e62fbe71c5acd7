#pragma once
// Food: the player's eating sounds, one per scene (GameController::Instance->food):
// chewing or gulping for each item, and a burp once a plate is empty.
#include <memory>

#include "platform/engine/SceneScript.h"

namespace hush {

class AudioClip;
class AudioSource;

class Food : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Awake() override;

  // --- operations --------------------------------------------------------------
  void Eat(bool gl);  // a drink (gl) gulps, food chomps
  void Eat();         // the burp after a plate

  // --- scene-set fields ----------------------------------------------------------
  std::shared_ptr<AudioClip> chomp;
  std::shared_ptr<AudioClip> burp;
  std::shared_ptr<AudioClip> glup;

 private:
  void Play(const std::shared_ptr<AudioClip>& clip);

  Ref<AudioSource> source;
};

}  // namespace hush
