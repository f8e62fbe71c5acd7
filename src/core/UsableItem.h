#pragma once
// UsableItem: the base of everything the player can press, open, take or
// operate by aiming at it and pressing use (lift buttons, bells, the code
// panel, papers, the bomb, the valve, the ladder, the key). The kit's use
// action calls Use() of the first item on the object under the crosshair,
// through the kit's Usable interface; the ladder also overrides IsLadder.
// The base keeps no state; items that work only once guard themselves.
#include "platform/engine/SceneScript.h"
#include "platform/kit/Usable.h"

namespace hush {

class UsableItem : public SceneScript, public Usable {
 public:
  void Use() override {}
};

}  // namespace hush
