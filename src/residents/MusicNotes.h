#pragma once
// MusicNotes: a sheet of music notes lying about. Walking into it picks it up
// (the notes vanish) and reports which one to analytics.
#include <string>

#include "platform/engine/SceneScript.h"

namespace hush {

class MusicNotes : public SceneScript {
 public:
  static constexpr const char* EVENT_PREFIX = "Notes Trigger ";

  // --- lifecycle -------------------------------------------------------------
  void OnTriggerEnter(Collider& other) override;

  // --- scene-set fields ----------------------------------------------------------
  std::string notesName;  // "name" in the scene: identifies the pick-up in analytics

 private:
  bool _taken = false;  // two colliders in one step must not report twice
};

}  // namespace hush
