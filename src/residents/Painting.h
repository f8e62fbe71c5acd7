#pragma once
// Painting: a picture on the wall that a weapon spoils. When its prop breaks
// it bursts (the kit's explosion on the player's weapon effects), takes its
// spoiled look and its firework stops.
#include "core/KitHooks.h"
#include "platform/engine/SceneScript.h"
#include "platform/render/Material.h"

namespace hush {

class MeshRenderer;
class WeaponEffects;

class Painting : public SceneScript, public Paintable {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Start() override;

  // --- operations --------------------------------------------------------------
  // Called by the breakable prop after a weapon broke it.
  void LetsPaint() override;

  // --- scene-set fields ----------------------------------------------------------
  Material newMat;
  Ref<MeshRenderer> placeMat;
  Ref<GameObject> firework;

 private:
  Ref<WeaponEffects> _weaponEffects;  // "WeaponEffectsComponent": found on the player
};

}  // namespace hush
