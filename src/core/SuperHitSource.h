#pragma once
// SuperHitSource: the super hit service as the hub and the kit's killing blow
// see it. The service (superhit's SuperHitService) derives from it instead of
// SceneScript, so the hub holds it typed: GameController::superHit.
#include "platform/engine/SceneScript.h"

namespace hush {

class SuperHitSource : public SceneScript {
 public:
  // True while a charge is armed.
  virtual bool IsReady() const = 0;
  // Spends the armed charge; false when none was armed.
  virtual bool TryConsume() = 0;
};

}  // namespace hush
