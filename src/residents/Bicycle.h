#pragma once
// Bicycle: the trick behind the player's back. Walking through a volume with
// `seeTrig` arms it (the player has seen the bicycle); the next walk through
// any other bicycle volume shows or hides the bicycle once and disarms it.
#include "platform/engine/SceneScript.h"

namespace hush {

class Bicycle : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void OnTriggerEnter(Collider& other) override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<GameObject> bicycle;
  bool seeTrig = false;

  // Shared by every bicycle volume, for the whole run.
  static inline bool see = false;
};

}  // namespace hush
