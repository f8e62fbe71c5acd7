#pragma once
// EnableObjects: a room set, one per room. At most two rooms are live at once
// (the current one, and a second while the player stands between two front
// doors). A room that leaves the live set keeps its objects on until its door
// is shut, so nothing vanishes in view. A cake room shows its cake set or its
// ordinary set depending on whether the player has brought the cake.
#include <vector>

#include "platform/engine/SceneScript.h"

namespace hush {

class RotateDoor;

class EnableObjects : public SceneScript {
 public:
  // Game-wide: the current room, and the second live room between two front doors.
  static inline Ref<EnableObjects> enObjNow;
  static inline Ref<EnableObjects> enObjDouble;

  // A cake room without the cake shows only this many of its first objects.
  static constexpr size_t CAKE_ROOM_PLAIN_SET = 4;

  // --- lifecycle -------------------------------------------------------------
  void Start() override;

  // --- operations --------------------------------------------------------------
  // Switches the room's objects on; with `dis` it also becomes the current
  // room (unless a second room is live) and a pending switch-off is called off.
  void EnableObjs(bool dis);
  // Takes the room out of the live set: its objects go off once its door is shut.
  void DisableObjs();
  // The player left a front door's volume while two rooms were live: keeps the
  // room on the side the player went to and lets the other one go.
  static void FlipFlop(EnableObjects* eo);

  // --- queries -----------------------------------------------------------------
  bool IsCurrent() const { return enObjNow.Get() == this; }
  bool IsSecond() const { return enObjDouble.Get() == this; }
  bool IsSwitchingOff() const { return IsRoutineRunning(disIE); }

  // --- scene-set fields ----------------------------------------------------------
  Ref<RotateDoor> door;
  std::vector<Ref<GameObject>> gos;
  bool startEnable = false;

 private:
  Routine DisIE();
  void SwitchOn();
  void SwitchOnRange(size_t first, size_t end);

  RoutineHandle disIE;
};

}  // namespace hush
