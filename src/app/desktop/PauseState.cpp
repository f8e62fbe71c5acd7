/*
 * Guards one saved time scale and sound state with a flag, so a second Pause cannot overwrite them
 * and an unmatched Resume changes nothing.
 */
#include "app/desktop/PauseState.h"

#include "platform/audio/AudioListener.h"
#include "platform/engine/Time.h"

namespace hush {

void PauseState::Pause() {
  if (_paused) return;
  _paused = true;
  _previousScale = Time::timeScale();
  _previousSoundPause = AudioListener::pause();
  Time::SetTimeScale(Time::PAUSED);
  AudioListener::SetPause(true);
}

void PauseState::Resume() {
  if (!_paused) return;
  _paused = false;
  Time::SetTimeScale(_previousScale);
  AudioListener::SetPause(_previousSoundPause);
}

}  // namespace hush
