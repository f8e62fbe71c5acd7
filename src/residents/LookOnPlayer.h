#pragma once
// LookOnPlayer: its object always faces the player, tilting up and down too
// (a portrait's eyes, a hanging lamp that watches).
#include "platform/engine/SceneScript.h"

namespace hush {

class LookOnPlayer : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Update() override;
};

}  // namespace hush
