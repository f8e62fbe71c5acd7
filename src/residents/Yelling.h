#pragma once
// Yelling: the player's shout, on the player. While the yell button (or the
// Y key) is held the player shouts at most once every 3 seconds: the room of
// the yell zone the player stands in falls quiet first, then a random shout
// is heard and a particle burst plays.
#include <memory>
#include <vector>

#include "platform/engine/SceneScript.h"

namespace hush {

class AudioClip;
class AudioSource;
class ParticleSystem;

class Yelling : public SceneScript {
 public:
  static constexpr float COOLDOWN = 3;

  // --- lifecycle -------------------------------------------------------------
  void Start() override;
  void Update() override;

  // --- operations --------------------------------------------------------------
  // The room of the current yell zone, if it still exists, reacts.
  void CheckRoom();

  // --- scene-set fields ----------------------------------------------------------
  std::vector<std::shared_ptr<AudioClip>> yells;  // at least one
  Ref<ParticleSystem> yellParticle;
  float t = 0;  // seconds until the next shout

 private:
  bool YellHeld() const;
  void Shout();

  Ref<AudioSource> source;
  bool _warnedNoYells = false;
};

}  // namespace hush
