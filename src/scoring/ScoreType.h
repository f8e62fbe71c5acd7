#pragma once
// The kinds of success the game pays for. Scene files store them as integers,
// so the values are fixed.
#include <cstdint>

namespace hush {

enum class ScoreType : int32_t {
  Neighbor = 0,  // a neighbour knocked out or calmed
  Prop = 1,      // a broken prop
  Prop4x = 2,
  Prop8x = 3,
  Superhit = 4,  // a knock-out with an armed super hit
};

}  // namespace hush
