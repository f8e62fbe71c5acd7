/*
 * Answers a ring with one delayed groan, using `act` to remember that it has been started.
 */
#include "residents/ZombieSound.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"

namespace hush {

void ZombieSound::Start() { source.Reset(GetComponent<AudioSource>()); }

void ZombieSound::Sound() {
  if (!act) StartRoutine(Groan());
}

Routine ZombieSound::Groan() {
  // Set before the wait, so rings during the delay start no second groan; nothing here clears it.
  act = true;
  co_await WaitForSeconds(DELAY);
  if (AudioSource* s = source.Get()) s->PlayOneShot(clip, VOLUME);
}

HUSH_REGISTER(ZombieSound) {
  type.Base<SceneScript>();
  type.Field("clip", &ZombieSound::clip);
  type.Field("act", &ZombieSound::act);
  type.Op("Sound", &ZombieSound::Sound);
}

}  // namespace hush
