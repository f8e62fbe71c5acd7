/*
 * Plays the blow when the entering object's name matches hammerName.
 */
#include "residents/HummerAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"

namespace hush {

void HummerAudio::OnTriggerEnter(Collider& other) {
  // The match is exact, case included, so renaming the hammer in the scene means changing
  // hammerName too.
  if (other.gameObject().name() != hammerName) return;
  if (AudioSource* blow = hammerAudio.Get()) blow->Play();
}

HUSH_REGISTER(HummerAudio) {
  type.Base<SceneScript>();
  type.Field("hammerName", &HummerAudio::hammerName);
  type.Field("hammerAudio", &HummerAudio::hammerAudio);
}

}  // namespace hush
