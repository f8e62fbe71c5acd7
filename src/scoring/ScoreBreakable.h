#pragma once
// ScoreBreakable: a scoring marker on props and creatures. When the thing is
// broken or hit, its owner calls AddScore with its own kind; a marker set to
// something other than Neighbor overrides that kind (a precious vase pays
// Prop8x however it is broken).
#include "platform/engine/SceneScript.h"
#include "scoring/ScoreType.h"

namespace hush {

class ScoreBreakable : public SceneScript {
 public:
  // --- operations --------------------------------------------------------------
  // Adds the marker's kind, or `score` when the marker is left at Neighbor,
  // through the hub's score service (nothing without one).
  void AddScore(ScoreType score);

  // --- scene-set fields ----------------------------------------------------------
  ScoreType scoreNew = ScoreType::Neighbor;  // Neighbor: use the caller's kind
};

}  // namespace hush
