#include "residents/DoorNeighbor.h"

#include "doors/DoorBell.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"

namespace hush {

void DoorNeighbor::Start() { Muffle(); }

// The bell's pending opening is called off; until its door has opened once the
// bell may be rung again, so walking away never locks this flat for the game.
void DoorNeighbor::OnTriggerExit(Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (DoorBell* bell = doorBell.Get()) bell->StopCor();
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
