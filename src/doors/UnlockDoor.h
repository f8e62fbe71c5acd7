#pragma once
// UnlockDoor: a key lock. Used while the player carries the senior's key, it
// hides one of the two key marks, opens its door for good and disappears;
// without the key it does nothing. The ladder's hatch is one too.
#include "core/UsableItem.h"

namespace hush {

class RotateDoor;

class UnlockDoor : public UsableItem {
 public:
  // --- operations --------------------------------------------------------------
  void Use() override;

  // --- scene-set fields ----------------------------------------------------------
  int num = 0;  // which key mark the lock uses, 0 or 1
  Ref<RotateDoor> door;
};

}  // namespace hush
