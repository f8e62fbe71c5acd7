#pragma once
// RoomFood: a plate whose food items are its children. Once the last one has
// been eaten the player burps, a moment later, once per plate.
#include "platform/engine/SceneScript.h"

namespace hush {

class RoomFood : public SceneScript {
 public:
  static constexpr float BURP_AFTER = 1.5f;

  // --- lifecycle -------------------------------------------------------------
  void Update() override;

  // --- fields ----------------------------------------------------------------------
  bool eat = false;  // the plate has been finished

 private:
  Routine Burp();
};

}  // namespace hush
