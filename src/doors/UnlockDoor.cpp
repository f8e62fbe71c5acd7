#include "doors/UnlockDoor.h"

#include "doors/DoorLinks.h"
#include "doors/RotateDoor.h"
#include "platform/engine/Registry.h"

namespace hush {

// The key stays with the player: a second lock opens with the same key.
void UnlockDoor::Use() {
  if (!DoorLinks::KeyHave()) return;
  DoorLinks::Unlock(num);
  if (RotateDoor* target = door.Get()) {
    target->openByTrigger = true;
    target->closeByTrigger = true;
    target->Open(true);
  }
  gameObject().SetActive(false);
}

HUSH_REGISTER(UnlockDoor) {
  type.Base<UsableItem>();
  type.Field("num", &UnlockDoor::num);
  type.Field("door", &UnlockDoor::door);
}

}  // namespace hush
