#pragma once
// WeaponEffects: the kit's hit effects on the player. An explosion puts a
// copy of the `explosion` template at a spot and clears it away after
// `lifetime` seconds; props that burst when hit (a spoiled painting) ask for it.
#include "platform/engine/SceneScript.h"

namespace hush {

class WeaponEffects : public SceneScript {
 public:
  // --- operations --------------------------------------------------------------
  void ExplosionEffect(Vector3 position);

  // --- scene-set fields ----------------------------------------------------------
  Ref<GameObject> explosion;  // a template, usually inactive
  float lifetime = 2;

 private:
  Routine ClearAway(Ref<GameObject> burst);
};

}  // namespace hush
