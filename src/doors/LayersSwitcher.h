#pragma once
// LayersSwitcher: a trigger volume on a passage that changes which layers the
// main camera draws: `back` from the moment the player walks in, `labyr` once
// the player leaves toward lower x (going out the other way keeps `back`).
#include "platform/engine/SceneScript.h"

namespace hush {

class Camera;

class LayersSwitcher : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<Camera> cam;
  int labyr = 0;  // layer masks: one bit per layer
  int back = 0;
};

}  // namespace hush
