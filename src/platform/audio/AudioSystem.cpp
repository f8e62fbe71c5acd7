/*
 * Tracks registered sources and listeners as raw pointers and passes their voice work to one
 * replaceable backend. Sources start and update voices through it, with gains multiplied together
 * from their own volume, the mixer, the group volumes and the listener. EndFrame brings the
 * backend's listener and low-pass up to date, settles the pause, and ticks the sources unless
 * paused. List compaction comes last, because the tick loop walks the list by index.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace hush {

AudioSystem::AudioSystem() : _backend(std::make_unique<NullAudioBackend>()) {}
AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_unique<NullAudioBackend>();
  // Voice ids belong to the backend that issued them. The null and OpenAL backends both number
  // voices from 1, so an id kept across the swap could address a different sound.
  for (AudioSource* s : _sources)
    if (s) s->ForgetVoices();
  _backend = std::move(backend);  // the old one stops its voices as it goes
  // If the listener is still paused, the next ApplyListenerPause sees a change and pauses the
  // sources' voices again.
  _listenerPaused = false;
}

// --- registration ------------------------------------------------------------

void AudioSystem::Add(AudioSource& source) {
  if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end()) _sources.push_back(&source);
}

// Sources can leave while the frame's pass runs (a sound-started handler may
// disable one), so the slot is cleared and the list compacted afterwards.
void AudioSystem::Remove(AudioSource& source) {
  auto it = std::find(_sources.begin(), _sources.end(), &source);
  if (it == _sources.end()) return;
  *it = nullptr;
  _sourcesDirty = true;
}

void AudioSystem::Add(AudioListener& listener) {
  if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) _listeners.push_back(&listener);
}

void AudioSystem::Remove(AudioListener& listener) { std::erase(_listeners, &listener); }

std::vector<AudioSource*> AudioSystem::sources() const {
  std::vector<AudioSource*> live;
  for (AudioSource* s : _sources)
    if (s) live.push_back(s);
  return live;
}

void AudioSystem::CompactSources() {
  if (!_sourcesDirty) return;
  std::erase(_sources, nullptr);
  _sourcesDirty = false;
}

// --- voices ------------------------------------------------------------------

VoiceId AudioSystem::StartVoice(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                                const VoiceParams& params, float startTime) {
  const VoiceId voice = _backend->Play(clip, params, startTime);
  // ApplyListenerPause acts only when the pause flips, so a voice started during a pause has to be
  // held here.
  if (_listenerPaused) _backend->SetPaused(voice, true);
  onSoundStarted.Invoke(source, *clip);
  return voice;
}

void AudioSystem::UpdateVoice(VoiceId voice, const VoiceParams& params) {
  _backend->SetGain(voice, params.gain);
  _backend->SetPitch(voice, params.pitch);
  _backend->SetLoop(voice, params.loop);
  _backend->SetPosition(voice, params.spatial, params.position);
  _backend->SetDistances(voice, params.minDistance, params.maxDistance);
}

// --- volumes -----------------------------------------------------------------

void AudioSystem::SetGroupVolume(const std::string& group, float volume) {
  _groupVolumes[group] = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSystem::GroupVolume(const std::string& group) const {
  auto it = _groupVolumes.find(group);
  // A group that was never set plays at full volume, and asking for it adds no entry.
  return it == _groupVolumes.end() ? 1.0f : it->second;
}

float AudioSystem::GainFor(const AudioSource& source, float volumeScale) const {
  if (source.mute) return 0;
  const std::string& group = source.outputMixer;
  float gain = source.volume * volumeScale * AudioMixer::Get().GroupGain(group) * GroupVolume("Master");
  // Master is already in the product; without this test a Master of 0.5 would count twice, as
  // 0.25. For a source volume of 0.5, Master 0.8 and its own group at 0.5, with the other factors
  // 1, the gain is 0.2.
  if (!group.empty() && group != "Master") gain *= GroupVolume(group);
  return gain * AudioListener::volume();
}

// --- per frame ---------------------------------------------------------------

void AudioSystem::EndFrame() {
  FollowListener();
  _backend->SetLowpass(AudioMixer::Get().lowpassCutoff());
  ApplyListenerPause();
  if (!_listenerPaused) {
    const float dt = Time::unscaledDeltaTime();
    // The count is fixed before the loop, so a source added by a handler during the pass first
    // ticks next frame. Indexing also survives the reallocation that push_back may cause.
    const size_t count = _sources.size();
    for (size_t i = 0; i < count; ++i)
      if (AudioSource* s = _sources[i]) s->Tick(dt);
  }
  CompactSources();
}

void AudioSystem::FollowListener() {
  if (AudioListener* ears = listener())
    _backend->SetListener(ears->transform().position(), ears->transform().rotation());
}

// The listener's pause holds every voice where it is; sources keep their state.
void AudioSystem::ApplyListenerPause() {
  const bool paused = AudioListener::pause();
  if (paused == _listenerPaused) return;
  _listenerPaused = paused;
  for (AudioSource* s : _sources)
    if (s) s->SetVoicesPaused(paused);
}

}  // namespace hush
