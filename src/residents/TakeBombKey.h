#pragma once
// TakeBombKey: one of the two bomb keys lying in the building. Taking it
// counts it at the bomb; the key object is gone.
#include <memory>

#include "core/UsableItem.h"

namespace hush {

class AtomicBomb;
class AudioClip;
class AudioSource;

class TakeBombKey : public UsableItem {
 public:
  // --- operations --------------------------------------------------------------
  void Use() override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<AudioSource> source;  // not on the key itself: the sound outlives it
  std::shared_ptr<AudioClip> clip;
  Ref<AtomicBomb> ab;
  bool take = false;
};

}  // namespace hush
