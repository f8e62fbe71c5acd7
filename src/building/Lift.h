#pragma once
// Lift: one stop of the lift, as the scene lays it out: the floor number the
// buttons use, where the cabin stands there and that floor's landing doors.
#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"

namespace hush {

class Door;
class Transform;

struct Lift {
  int32_t floor = 0;
  float pointY = 0;  // kept for the content; the marker is what the cabin goes to
  std::vector<Ref<Door>> door;
  Ref<Transform> marker;
};

}  // namespace hush
