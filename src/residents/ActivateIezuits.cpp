/*
 * Answers a break by calling EnableObjs(false) on the EnableObjects beside it; without that
 * component a break does nothing.
 */
#include "residents/ActivateIezuits.h"

#include "doors/EnableObjects.h"
#include "platform/engine/Registry.h"

namespace hush {

void ActivateIezuits::Broke() {
  if (auto* room = GetComponent<EnableObjects>()) room->EnableObjs(false);
}

HUSH_REGISTER(ActivateIezuits) {
  type.Base<SceneScript>();
  type.Op("Broke", &ActivateIezuits::Broke);
}

}  // namespace hush
