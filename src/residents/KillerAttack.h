#pragma once
// KillerAttack: keeps the killer's brain blind until the player has seen him.
// From the first frame his body shows on a camera, not hidden behind a wall,
// one second later the brain may see, pursue and attack, and this component
// goes; until then every frame he is out of sight blinds the brain again.
#include "platform/engine/SceneScript.h"

namespace hush {

class NpcBrain;
class SkinnedMeshRenderer;

class KillerAttack : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Start() override;
  void Update() override;

  // --- queries -------------------------------------------------------------------
  // On a camera's screen and not behind level geometry from it.
  bool seen() const;

  // --- scene-set fields ----------------------------------------------------------
  Ref<SkinnedMeshRenderer> mesh;  // the killer's visible body

 private:
  static constexpr float DELAY = 1;  // seconds from the first glimpse to the hunt

  Routine Hunt();

  Ref<NpcBrain> ai;
  bool _glimpsed = false;
};

}  // namespace hush
