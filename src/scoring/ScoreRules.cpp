/*
 * Maps a score kind to its base points, with the multiples derived from two tunable values.
 */
#include "scoring/ScoreRules.h"

#include "platform/engine/Registry.h"

namespace hush {

int32_t ScoreRules::Base(ScoreType type) const {
  switch (type) {
    case ScoreType::Neighbor:
      return neighbor;
    case ScoreType::Prop:
      return prop;
    case ScoreType::Prop4x:
      return 4 * prop;
    case ScoreType::Prop8x:
      return 8 * prop;
    case ScoreType::Superhit:
      return 2 * neighbor;
  }
  // Reached by an integer outside the enum, which a scene file can hold.
  return 0;
}

HUSH_STRUCT(ScoreRules) {
  s.Field("neighbor", &ScoreRules::neighbor);
  s.Field("prop", &ScoreRules::prop);
}

}  // namespace hush
