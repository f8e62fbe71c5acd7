#pragma once
// RockSoundInDoor: the music room's doorway. Stepping in from the corridor
// side (greater x) fades the music up to `needVolume` times its starting
// volume within a second; stepping out on that side fades it back. A stopped
// music is never faded.
#include "platform/engine/SceneScript.h"

namespace hush {

class AudioSource;

class RockSoundInDoor : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<AudioSource> rockSource;
  float needVolume = 2;
  float offsetVolume = 0;
  bool change = false;
  float target = 0;
  float timer = 0;

 private:
  // True when the player is on the corridor side and the music plays.
  bool Acts(const Collider& other) const;
  void FadeTo(float volume);
};

}  // namespace hush
