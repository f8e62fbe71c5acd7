#pragma once
// SeniorKeyHand: the senior's key hand as the hub and the doors see it. The
// key hand (weapons' KeyHandIK) derives from it instead of SceneScript, so
// the hub (seniorKey) and the senior's door (RotateDoor::senior) hold it typed.
#include "platform/engine/SceneScript.h"

namespace hush {

class SeniorKeyHand : public SceneScript {
 public:
  // The tenth silenced noise source: the senior starts holding out the key.
  virtual void EnableKeyHand() = 0;
  // Reverses the hand's motion (the senior's door starts opening or closing).
  virtual void ChangeGiving() = 0;
};

}  // namespace hush
