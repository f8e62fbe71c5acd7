#pragma once
// ZombieSound: the groan behind a zombie's door. The first ring of the bell on
// the same object makes the zombie groan two seconds later; it groans once
// per scene however often the bell rings.
#include <memory>

#include "doors/DoorLinks.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class AudioClip;
class AudioSource;

class ZombieSound : public SceneScript, public BellAnswer {
 public:
  static constexpr float DELAY = 2;
  static constexpr float VOLUME = 0.8f;

  // --- lifecycle -------------------------------------------------------------
  void Start() override;

  // --- operations --------------------------------------------------------------
  // Called by the door bell when it rings.
  void Sound() override;

  // --- scene-set fields ----------------------------------------------------------
  std::shared_ptr<AudioClip> clip;
  bool act = false;

 private:
  Routine Groan();

  Ref<AudioSource> source;
};

}  // namespace hush
