#pragma once
// EnableAfterTime: the room timers of the building. It counts play time and
// fires each RoomTimer once its time is passed; when all have fired it takes
// itself off its object.
#include <vector>

#include "doors/RoomTimer.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class EnableAfterTime : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Update() override;

  // --- scene-set fields ----------------------------------------------------------
  std::vector<RoomTimer> rooms;
  float time = 0;  // play time counted by this component
};

}  // namespace hush
