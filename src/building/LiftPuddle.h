#pragma once
// LiftPuddle: on the cabin's puddle. When the puddle shows up it asks the
// lift to have it checked, so a later opening of the cabin doors switches the
// pee check trigger on and the puddle is cleaned up, instead of staying for
// the whole game.
#include "platform/engine/SceneScript.h"

namespace hush {

class LiftController;

class LiftPuddle : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void OnEnable() override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<LiftController> lift;
};

}  // namespace hush
