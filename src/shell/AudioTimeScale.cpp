/*
 * Copies the time scale into the pitch of the object's own AudioSource, found once at Start;
 * without one, Update does nothing.
 */
#include "shell/AudioTimeScale.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

namespace hush {

void AudioTimeScale::Start() { _source.Reset(GetComponent<AudioSource>()); }

void AudioTimeScale::Update() {
  if (AudioSource* source = _source.Get()) source->pitch = Time::timeScale();
}

HUSH_REGISTER(AudioTimeScale) { type.Base<SceneScript>(); }

}  // namespace hush
