#pragma once
// DestrWeed: a weed plant. A blow of one of the player's weapons destroys it:
// the weed achievement, a shower of leaves, the plant's score, and it is gone.
// It counts no noise source.
#include "platform/engine/SceneScript.h"
#include "platform/kit/HitReceiver.h"

namespace hush {

class DestrWeed : public SceneScript, public HitReceiver {
 public:
  static constexpr int WEED_ACHIEVEMENT = 11;

  // --- operations --------------------------------------------------------------
  void OnWeaponHit(const HitInfo& hit) override;
  // Once only: a second hit before the destroy lands (same frame) does nothing.
  void HitWeed();

  // --- scene-set fields ----------------------------------------------------------
  Ref<GameObject> particleLeafs;  // template of the falling leaves

 private:
  bool _destroyed = false;
};

}  // namespace hush
