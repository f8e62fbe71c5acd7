#pragma once
// Pee1: a marked spot where the player, after three minutes of play, can no
// longer hold it: walking in shows the stream and the puddle and the spot is
// spent. A spot set to `deact` is the opposite: whatever walks in first clears
// the stream and the puddle. Nothing is counted or scored.
#include "platform/engine/SceneScript.h"

namespace hush {

class Pee1 : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<GameObject> piss;  // the stream
  Ref<GameObject> pool;  // the puddle; may be empty
  float timer = 180;     // seconds of play until the spot is armed
  bool deact = false;
};

}  // namespace hush
