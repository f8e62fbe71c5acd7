#pragma once
// TakeCake: on the cake the player picks up at the neighbour's door. Taking
// it (the object goes off) lets the player keep it in hand at the door and
// makes the bell answer only once more.
#include "platform/engine/SceneScript.h"

namespace hush {

class RotateDoor;

class TakeCake : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void OnDisable() override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<RotateDoor> door;  // the neighbour's door
};

}  // namespace hush
