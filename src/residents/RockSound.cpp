/*
 * Adds up weighted blows until they reach a threshold, then reports the noise as silenced and
 * stops the emitter, once.
 */
#include "residents/RockSound.h"

#include "core/GameController.h"
#include "core/NoiseSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"

namespace hush {

void RockSound::Start() { NoiseSource::WarnIfUnmarked(gameObject()); }

void RockSound::DisableSound(bool drum) {
  if (off) return;
  // With needValue at 2.5, two ordinary blows and one drum piece reach it exactly, as do five drum
  // pieces.
  counter += drum ? 0.5f : 1.0f;
  if (counter < needValue) return;
  NoiseSource::SilenceOn(gameObject(), gameController.Get());
  off = true;
  if (AudioSource* music = GetComponent<AudioSource>()) music->Stop();
}

HUSH_REGISTER(RockSound) {
  type.Base<SceneScript>();
  type.Field("gameController", &RockSound::gameController);
  type.Field("needValue", &RockSound::needValue);
  type.Field("counter", &RockSound::counter);
  type.Field("off", &RockSound::off);
  type.Op("DisableSound", &RockSound::DisableSound);
}

}  // namespace hush
