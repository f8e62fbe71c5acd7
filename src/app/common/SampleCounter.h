#pragma once
// SampleCounter: the demo script of the sample scene. It sits on a trigger
// zone, counts how often the player walks in, logs "entered N" each time,
// keeps the count in the prefs and raises its wired onEntered calls (the
// sample plays a chime with them).
// Shows off what a scenario can reach: a field to set, operations to call.
#include <string>

#include "platform/engine/CallList.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class SampleCounter : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void OnTriggerEnter(Collider& other) override;

  // --- operations ------------------------------------------------------------
  // Logs "<label>: N" (a scenario's way to ask without a dump).
  void Report();
  void ResetCount() { count = 0; }
  void Add(int amount) { count += amount; }

  // --- scene-set fields --------------------------------------------------------
  std::string label = "counter";
  std::string playerTag = "Player";
  std::string analyticsEvent;  // sent on every entry when set
  std::string prefKey;         // the count is stored under it when set
  int count = 0;
  CallList onEntered;
};

}  // namespace hush
