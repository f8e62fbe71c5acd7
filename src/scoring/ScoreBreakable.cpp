/*
 * Picks a score kind and passes it to the current score service, if any.
 */
#include "scoring/ScoreBreakable.h"

#include "platform/engine/Registry.h"
#include "scoring/ScoreService.h"

namespace hush {

void ScoreBreakable::AddScore(ScoreType score) {
  // Neighbor is 0, so it counts as unset: the caller's Prop then stands, while a marker at Prop8x
  // replaces it.
  const ScoreType kind = static_cast<int32_t>(scoreNew) > 0 ? scoreNew : score;
  if (ScoreService* service = ScoreService::current ? ScoreService::current() : nullptr) service->Add(kind);
}

HUSH_REGISTER(ScoreBreakable) {
  type.Base<SceneScript>();
  type.Field("scoreNew", &ScoreBreakable::scoreNew);
  type.Op("AddScore", &ScoreBreakable::AddScore);
}

}  // namespace hush
