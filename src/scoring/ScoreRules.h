#pragma once
// The base values of the score kinds. Kept as plain data inside the score
// service, so a scene may retune a neighbour or a prop without code.
#include <cstdint>

#include "scoring/ScoreType.h"

namespace hush {

struct ScoreRules {
  int32_t neighbor = 200;
  int32_t prop = 100;

  // Multiples are integer products of the two values; an unknown kind is worth nothing.
  int32_t Base(ScoreType type) const;
};

}  // namespace hush
