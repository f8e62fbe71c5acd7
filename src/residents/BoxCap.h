#pragma once
// BoxCap: the cap over the atomic bomb. Only the bomb tool (inventory entry
// 18) opens it; then the bomb can be used.
#include <memory>

#include "core/UsableItem.h"

namespace hush {

class AudioClip;
class AudioSource;
class BoxCollider;

class BoxCap : public UsableItem {
 public:
  // --- operations --------------------------------------------------------------
  void Use() override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<GameObject> sprite;        // the hint on the cap
  Ref<BoxCollider> bombTrigger;  // the bomb's own collider, off until the cap is open
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> clip;
};

}  // namespace hush
