/*
 * Keeps a source's play state by its own clock and makes the backend's voices follow it. Play and
 * PlayOneShot start voices through the audio system, and Tick then moves the main clip and the
 * one-shots on before SyncVoices updates them, so what has just ended is not started again. A
 * voice id of 0 means no voice at present: SetTime and ForgetVoices rely on this, leaving
 * SyncVoices to start a new one from the stored time. Main clip and one-shots share one pause
 * flag.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/services/Log.h"

namespace hush {

// `_system` has to be set before Play, which refuses to run without it. Only the first enabling
// can start the clip; later ones leave the source stopped.
void AudioSource::OnEnable() {
  _system = &Engine::Current().System<AudioSystem>();
  _system->Add(*this);
  const bool first = !_enabledBefore;
  _enabledBefore = true;
  if (first && playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // Stop comes first because it needs `_system` to silence the voices.
  Stop();
  if (_system) _system->Remove(*this);
  _system = nullptr;
}

bool AudioSource::CanPlay(const char* what) const {
  if (_system) return true;
  Log::Warning(name() + ": cannot " + what + " on a disabled or inactive audio source");
  return false;
}

void AudioSource::Play() { Start(0); }

void AudioSource::PlayDelayed(float delaySeconds) { Start(std::max(0.0f, delaySeconds)); }

void AudioSource::Start(float delaySeconds) {
  // With no clip set this returns early, and whatever was playing goes on.
  if (!CanPlay("play") || !clip) return;
  // Goes through UnPause rather than just clearing the flag, so that one-shots held by the same
  // pause are released too.
  UnPause();
  if (_voice) _system->StopVoice(_voice);
  _voice = 0;
  // Holds its own reference, so changing the `clip` field later does not affect what is playing.
  _playingClip = clip;
  _playing = true;
  _paused = false;
  _time = 0;
  _delay = delaySeconds;
  _startFrame = Time::frameCount();
  if (_delay <= 0) _voice = _system->StartVoice(*this, _playingClip, Params(1), 0);
}

void AudioSource::Stop() {
  EndMain();
  for (OneShot& shot : _oneShots)
    if (_system && shot.voice) _system->StopVoice(shot.voice);
  _oneShots.clear();
}

void AudioSource::EndMain() {
  if (_system && _voice) _system->StopVoice(_voice);
  _voice = 0;
  _playing = _paused = false;
  _time = _delay = 0;
  _playingClip.reset();
}

void AudioSource::Pause() {
  if (!_system || _paused) return;
  _paused = true;
  SetVoicesPaused(true);
}

void AudioSource::UnPause() {
  if (!_system || !_paused) return;
  // Cleared before the call, as SetVoicesPaused releases nothing while `_paused` is set.
  _paused = false;
  SetVoicesPaused(false);
}

void AudioSource::SetVoicesPaused(bool paused) {
  // Two pauses can hold a voice, the source's and the listener's. Holding always goes through, but
  // releasing waits until neither is on.
  if (!_system || (!paused && (_paused || _system->listenerPaused()))) return;
  if (_voice) _system->PauseVoice(_voice, paused);
  for (OneShot& shot : _oneShots)
    if (shot.voice) _system->PauseVoice(shot.voice, paused);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot) { PlayOneShot(std::move(oneShot), 1); }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!CanPlay("play a one-shot") || !oneShot) return;
  OneShot shot{oneShot, std::max(0.0f, volumeScale), 0, Time::frameCount(), 0};
  shot.voice = _system->StartVoice(*this, shot.clip, Params(shot.volumeScale), 0);
  _oneShots.push_back(std::move(shot));
}

void AudioSource::SetTime(float seconds) {
  if (!_playing || !_playingClip) return;
  _time = std::clamp(seconds, 0.0f, _playingClip->length());
  // The backend cannot seek a voice in place: replay from the new position.
  if (_voice) _system->StopVoice(_voice);
  // SyncVoices sees the 0 and starts a voice at `_time`, or not until the delay is over if one is
  // still running.
  _voice = 0;
}

void AudioSource::ForgetVoices() {
  _voice = 0;
  // The one-shots' times are kept, so their new voices go on from where they were.
  for (OneShot& shot : _oneShots) shot.voice = 0;
}

// A negative pitch plays backwards in some engines; here it is just as fast.
float AudioSource::rate() const { return std::isfinite(pitch) ? std::abs(pitch) : 0.0f; }

// --- per frame ---------------------------------------------------------------

void AudioSource::Tick(float realSeconds) {
  if (!_system) return;
  AdvanceMain(realSeconds);
  AdvanceOneShots(realSeconds);
  SyncVoices();
}

// What started during this frame has not sounded for any of its time yet.
void AudioSource::AdvanceMain(float realSeconds) {
  if (!_playing || _paused || _startFrame == Time::frameCount()) return;
  if (_delay > 0) {
    _delay -= realSeconds;
    if (_delay > 0) return;
    // The delay rarely ends exactly on a frame, so the overshoot counts as played time: 0.1 s left
    // and a 0.25 s frame leave -0.15, which at pitch 2 starts the clip at 0.3 s.
    _time = -_delay * rate();
    _delay = 0;
    _voice = _system->StartVoice(*this, _playingClip, Params(1), _time);
  } else {
    _time += realSeconds * rate();
  }
  const float length = _playingClip->length();
  if (_time < length) return;
  // Wrapping keeps the remainder, so 2.5 s into a 2 s loop becomes 0.5 s. A clip of zero length
  // ends even when looping, because fmod by zero gives NaN.
  if (loop && length > 0)
    _time = std::fmod(_time, length);
  else
    EndMain();
}

void AudioSource::AdvanceOneShots(float realSeconds) {
  const uint64_t frame = Time::frameCount();
  std::erase_if(_oneShots, [&](OneShot& shot) {
    // Returning false keeps the shot; a paused source's shots neither age nor end.
    if (_paused || shot.startFrame == frame) return false;
    shot.time += realSeconds * rate();
    if (shot.time < shot.clip->length()) return false;
    if (shot.voice) _system->StopVoice(shot.voice);
    return true;
  });
}

void AudioSource::SyncVoices() {
  if (_playing && _delay <= 0) {
    if (!_voice) {
      _voice = _system->backend().Play(_playingClip, Params(1), _time);
      // The new voice is put on hold at once, to match a source that is paused.
      if (_paused) _system->PauseVoice(_voice, true);
    }
    _system->UpdateVoice(_voice, Params(1));
  }
  for (OneShot& shot : _oneShots) {
    VoiceParams params = Params(shot.volumeScale);
    // Params copies the source's loop flag, but a one-shot plays through only once.
    params.loop = false;
    if (!shot.voice) {
      shot.voice = _system->backend().Play(shot.clip, params, shot.time);
      if (_paused) _system->PauseVoice(shot.voice, true);
    }
    _system->UpdateVoice(shot.voice, params);
  }
}

VoiceParams AudioSource::Params(float volumeScale) const {
  VoiceParams p;
  p.gain = _system ? _system->GainFor(*this, volumeScale) : 0;
  // The same rate that moves `_time`, so the voice and the play state keep step.
  p.pitch = rate();
  p.loop = loop;
  p.spatial = spatial();
  p.position = transform().position();
  p.minDistance = std::max(0.0f, minDistance);
  // Never below the minimum: a minimum of 10 with a maximum of 5 gives 10 for both.
  p.maxDistance = std::max(p.minDistance, maxDistance);
  p.lowpassed = AudioMixer::IsLowpassed(outputMixer);
  return p;
}

HUSH_REGISTER(AudioSource) {
  type.Base<Component>();
  type.Field("clip", &AudioSource::clip);
  type.Field("volume", &AudioSource::volume);
  type.Field("pitch", &AudioSource::pitch);
  type.Field("loop", &AudioSource::loop);
  type.Field("playOnAwake", &AudioSource::playOnAwake);
  type.Field("mute", &AudioSource::mute);
  type.Field("spatialBlend", &AudioSource::spatialBlend);
  type.Field("minDistance", &AudioSource::minDistance);
  type.Field("maxDistance", &AudioSource::maxDistance);
  type.Field("outputMixer", &AudioSource::outputMixer);
  type.Property("isPlaying", &AudioSource::isPlaying);
  type.Property("time", &AudioSource::time);
  type.Op("Play", &AudioSource::Play);
  type.Op("Stop", &AudioSource::Stop);
  type.Op("Pause", &AudioSource::Pause);
  type.Op("UnPause", &AudioSource::UnPause);
  type.Op("PlayDelayed", &AudioSource::PlayDelayed);
  // The cast picks the overload without a volume scale, as the bare name would be ambiguous.
  type.Op("PlayOneShot", static_cast<void (AudioSource::*)(std::shared_ptr<AudioClip>)>(&AudioSource::PlayOneShot));
}

}  // namespace hush
