#pragma once
// LinkPhysicsObject: an object dropped or placed on something (a shelf, a
// lift cabin, a table) becomes part of the first static thing found up to
// five metres below it, so it rides along when that moves; then the
// component goes. It looks on the default layer only: the player is kept off
// that layer so a dropped item never adopts the player.
#include "platform/engine/SceneScript.h"

namespace hush {

class LinkPhysicsObject : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void OnEnable() override;
  void Start() override;

 private:
  static constexpr float REACH = 5;
  static constexpr int DEFAULT_LAYER_MASK = 1 << 0;

  void Link();
};

}  // namespace hush
