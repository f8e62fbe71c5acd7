#pragma once
// OpenDoor: a door whose animation follows the player: the animator's bool
// "open" goes on as the player walks into the volume and off as the player
// leaves, each only when the door is set to do so.
#include "platform/engine/SceneScript.h"

namespace hush {

class Animator;

class OpenDoor : public SceneScript {
 public:
  static constexpr const char* OPEN_PARAMETER = "open";

  // --- lifecycle -------------------------------------------------------------
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<Animator> animator;
  bool useOpen = true;
  bool useClose = true;
};

}  // namespace hush
