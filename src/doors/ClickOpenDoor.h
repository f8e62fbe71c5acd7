#pragma once
// ClickOpenDoor: a door handle. Using it opens its door once (the room must
// be live: the player stands in the doorway) or turns the door into an
// automatic one; then the handle is gone. The crime scene's handle earns the
// detective achievement.
#include "core/UsableItem.h"

namespace hush {

class RotateDoor;

class ClickOpenDoor : public UsableItem {
 public:
  static constexpr int DETECTIVE_ACHIEVEMENT = 12;

  // --- operations --------------------------------------------------------------
  void Use() override { OpenDoor(); }
  void OpenDoor();

  // --- scene-set fields ----------------------------------------------------------
  bool openForever = false;
  Ref<RotateDoor> door;
  bool crimeAch = false;

 private:
  bool _used = false;  // the component goes at the end of the frame; a second use in it must not count
};

}  // namespace hush
