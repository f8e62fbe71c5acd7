#pragma once
// CakeIsFake: the cake prank at a neighbour's bell door, on the object of the
// neighbour's room set. The first answer of the door puts a cake within reach;
// answering while the player holds it shows the room's cake set for good, and
// six seconds later the cake falls from the player's hands and is gone.
#include "doors/DoorLinks.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class BoxCollider;

class CakeIsFake : public SceneScript, public CakeHolder {
 public:
  static constexpr float DROP_AFTER = 6.0f;
  static constexpr float GONE_AFTER = 2.0f;

  // --- operations --------------------------------------------------------------
  // Asked each time the room is switched on; true: show the cake set.
  bool HaveCake() override;

  // --- queries -----------------------------------------------------------------
  bool wasAnswered() const { return firstBell; }
  bool isDelivered() const { return haveCake; }

  // --- scene-set fields ----------------------------------------------------------
  Ref<BoxCollider> cake;  // the cake to pick up; off until the first answer

 private:
  Routine DropCake();

  bool firstBell = false;
  bool haveCake = false;
};

}  // namespace hush
