#pragma once
// OpenGirlSound: the girl's room speaks up three seconds after it is switched
// on (its room set shows it), each time, from the start of its own emitter.
#include "platform/engine/SceneScript.h"

namespace hush {

class OpenGirlSound : public SceneScript {
 public:
  static constexpr float DELAY = 3;

  // --- lifecycle -------------------------------------------------------------
  void OnEnable() override;

 private:
  Routine PlayLater();
};

}  // namespace hush
