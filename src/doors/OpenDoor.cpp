/*
 * Turns the player's entry into and exit from a trigger volume into one animator bool, which the
 * animator acts on.
 */
#include "doors/OpenDoor.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"

namespace hush {

void OpenDoor::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player") || !useOpen) return;
  if (Animator* a = animator.Get()) a->SetBool(OPEN_PARAMETER, true);
}

void OpenDoor::OnTriggerExit(Collider& other) {
  // With useClose off, the bool keeps the value it had, so an opened door is not told to shut.
  if (!other.CompareTag("Player") || !useClose) return;
  if (Animator* a = animator.Get()) a->SetBool(OPEN_PARAMETER, false);
}

HUSH_REGISTER(OpenDoor) {
  type.Base<SceneScript>();
  type.Field("animator", &OpenDoor::animator);
  type.Field("useOpen", &OpenDoor::useOpen);
  type.Field("useClose", &OpenDoor::useClose);
}

}  // namespace hush
