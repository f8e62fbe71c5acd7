#include "residents/RockSoundInDoor.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"

namespace hush {

void RockSoundInDoor::Start() {
  if (AudioSource* music = rockSource.Get()) offsetVolume = music->volume;
}

bool RockSoundInDoor::Acts(const Collider& other) const {
  const AudioSource* music = rockSource.Get();
  return other.CompareTag("Player") && music && music->isPlaying() &&
         other.transform().position().x > transform().position().x;
}

void RockSoundInDoor::FadeTo(float volume) {
  target = volume;
  timer = Time::time();
  change = true;
}

void RockSoundInDoor::OnTriggerEnter(Collider& other) {
  if (Acts(other)) FadeTo(needVolume * offsetVolume);
}

void RockSoundInDoor::OnTriggerExit(Collider& other) {
  if (Acts(other)) FadeTo(offsetVolume);
}

// The step grows with the fade's age, so the volume lands on the target one
// second after the fade began. A target above the emitter's maximum is never
// reached; the fade then runs until the next enter or leave.
void RockSoundInDoor::Update() {
  AudioSource* music = rockSource.Get();
  if (!change || !music) return;
  const float current = music->volume;
  if (current != target) music->volume = current + (target - current) * Mathf::Clamp01(Time::time() - timer);
  if (music->volume == target) change = false;
}

HUSH_REGISTER(RockSoundInDoor) {
  type.Base<SceneScript>();
  type.Field("rockSource", &RockSoundInDoor::rockSource);
  type.Field("needVolume", &RockSoundInDoor::needVolume);
  type.Field("offsetVolume", &RockSoundInDoor::offsetVolume);
  type.Field("change", &RockSoundInDoor::change);
  type.Field("target", &RockSoundInDoor::target);
  type.Field("timer", &RockSoundInDoor::timer);
}

}  // namespace hush
