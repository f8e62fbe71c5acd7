#include "doors/EnableObjects.h"

#include <algorithm>

#include "doors/DoorLinks.h"
#include "doors/RotateDoor.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"

namespace hush {

void EnableObjects::Start() {
  if (startEnable) enObjNow.Reset(this);
}

void EnableObjects::EnableObjs(bool dis) {
  if (dis) {
    if (!enObjDouble) {
      if (EnableObjects* current = enObjNow.Get(); current && current != this) current->DisableObjs();
      enObjNow.Reset(this);
    }
    StopRoutine(disIE);
  }
  SwitchOn();
}

// A cake room holds its plain set in the first four entries and its cake set
// from the second entry on; the first entry is what the cake replaces.
void EnableObjects::SwitchOn() {
  CakeHolder* cake = GetComponent<CakeHolder>();
  if (!cake) {
    SwitchOnRange(0, gos.size());
    return;
  }
  if (cake->HaveCake()) {
    if (!gos.empty())
      if (GameObject* replaced = gos[0].Get()) replaced->SetActive(false);
    SwitchOnRange(1, gos.size());
  } else {
    SwitchOnRange(0, std::min(gos.size(), CAKE_ROOM_PLAIN_SET));
  }
}

void EnableObjects::SwitchOnRange(size_t first, size_t end) {
  for (size_t i = first; i < end; ++i)
    if (GameObject* object = gos[i].Get()) object->SetActive(true);
}

void EnableObjects::DisableObjs() { disIE = StartRoutine(DisIE()); }

// Without a door nothing holds the room open, so it goes off at once.
Routine EnableObjects::DisIE() {
  while (door && !door->ClosedNow()) co_await NextFrame();
  for (Ref<GameObject>& entry : gos)
    if (GameObject* object = entry.Get()) object->SetActive(false);
}

void EnableObjects::FlipFlop(EnableObjects* eo) {
  if (enObjDouble.Get() == eo) {
    if (EnableObjects* second = enObjDouble.Get()) second->DisableObjs();
  } else {
    if (EnableObjects* current = enObjNow.Get()) current->DisableObjs();
    enObjNow = enObjDouble;
  }
  enObjDouble.Reset();
}

HUSH_REGISTER(EnableObjects) {
  type.Base<SceneScript>();
  type.Field("door", &EnableObjects::door);
  type.Field("gos", &EnableObjects::gos);
  type.Field("startEnable", &EnableObjects::startEnable);
  type.Property("isCurrent", &EnableObjects::IsCurrent);
  type.Property("isSecond", &EnableObjects::IsSecond);
  type.Property("isSwitchingOff", &EnableObjects::IsSwitchingOff);
  type.Op("EnableObjs", &EnableObjects::EnableObjs);
  type.Op("DisableObjs", &EnableObjects::DisableObjs);
}

// The live rooms survive scene loads on purpose (a reloaded scene's rooms read
// as none through the weak references); tests start with none.
HUSH_STATIC_RESET(EnableObjects) {
  EnableObjects::enObjNow.Reset();
  EnableObjects::enObjDouble.Reset();
}

}  // namespace hush
