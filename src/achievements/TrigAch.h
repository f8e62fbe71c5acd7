#pragma once
// TrigAch: a trigger volume that earns an achievement when the player walks
// in (a place worth finding: the statue's niche, the wall's far side...).
#include <cstdint>

#include "platform/engine/SceneScript.h"

namespace hush {

class TrigAch : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void OnTriggerEnter(Collider& other) override;

  // --- scene-set fields ----------------------------------------------------------
  int32_t index = 0;  // an achEnum id
};

}  // namespace hush
