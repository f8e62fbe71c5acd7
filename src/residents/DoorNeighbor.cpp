#include "residents/DoorNeighbor.h"

#include "doors/DoorBell.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"

namespace hush {

void DoorNeighbor::Start() { Muffle(); }

// The bell's flags stay as they are: only its pending opening is called off.
void DoorNeighbor::OnTriggerExit(Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (DoorBell* bell = doorBell.Get()) bell->StopAllRoutines();
  if (Animator* door = animator.Get()) door->SetBool("open", false);
  StartRoutine(LowpassSimple());
}

Routine DoorNeighbor::LowpassSimple() {
  co_await WaitForSeconds(1);
  Muffle();
}

void DoorNeighbor::Muffle() {
  if (AudioMixer* mixer = masterMixer.get()) mixer->SetFloat(LOWPASS, MUFFLED_HZ);
}

HUSH_REGISTER(DoorNeighbor) {
  type.Base<SceneScript>();
  type.Field("animator", &DoorNeighbor::animator);
  type.Field("doorBell", &DoorNeighbor::doorBell);
  type.Field("masterMixer", &DoorNeighbor::masterMixer);
}

}  // namespace hush
