#include "residents/OpenGirlSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"

namespace hush {

// Not stopped on a quick re-enable: each switch-on gets its own start.
void OpenGirlSound::OnEnable() { StartRoutine(PlayLater()); }

Routine OpenGirlSound::PlayLater() {
  co_await WaitForSeconds(DELAY);
  if (AudioSource* voice = GetComponent<AudioSource>()) voice->Play();
}

HUSH_REGISTER(OpenGirlSound) { type.Base<SceneScript>(); }

}  // namespace hush
