#pragma once
// Frags: tidies a broken object's fragments away `delay` seconds after they
// first show up, so the floor does not fill with rubble.
#include <vector>

#include "platform/engine/SceneScript.h"

namespace hush {

class Frags : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Start() override;

  // --- scene-set fields ----------------------------------------------------------
  std::vector<Ref<GameObject>> frags;
  float delay = 20;

 private:
  Routine HideLater();
};

}  // namespace hush
