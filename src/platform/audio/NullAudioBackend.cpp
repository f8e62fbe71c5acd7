/*
 * Stores voice settings in a map keyed by id instead of producing sound. Nothing here advances
 * time, so a voice stays in the map until Stop removes it, however short its clip.
 */
#include "platform/audio/NullAudioBackend.h"

namespace hush {

VoiceId NullAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, float startTime) {
  // Incrementing first makes 1 the first id, so 0 never names a voice, and a stopped voice's id is
  // not handed out again.
  const VoiceId id = ++_lastVoice;
  _voices[id] = Voice{std::move(clip), params, startTime, false};
  // Counts starts over the backend's whole life; Stop does not lower it.
  ++_started;
  return id;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
  auto it = _voices.find(voice);
  return it == _voices.end() ? nullptr : &it->second;
}

NullAudioBackend::Voice* NullAudioBackend::Mutable(VoiceId voice) {
  auto it = _voices.find(voice);
  return it == _voices.end() ? nullptr : &it->second;
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
  // The setters look the voice up rather than index the map, which would bring a stopped voice
  // back as an empty entry.
  if (Voice* v = Mutable(voice)) v->paused = paused;
}
void NullAudioBackend::SetGain(VoiceId voice, float gain) {
  if (Voice* v = Mutable(voice)) v->params.gain = gain;
}
void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
  if (Voice* v = Mutable(voice)) v->params.pitch = pitch;
}
void NullAudioBackend::SetPosition(VoiceId voice, bool spatial, Vector3 position) {
  if (Voice* v = Mutable(voice)) v->params.spatial = spatial, v->params.position = position;
}
void NullAudioBackend::SetDistances(VoiceId voice, float minDistance, float maxDistance) {
  if (Voice* v = Mutable(voice)) v->params.minDistance = minDistance, v->params.maxDistance = maxDistance;
}
void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
  if (Voice* v = Mutable(voice)) v->params.loop = loop;
}
void NullAudioBackend::SetListener(Vector3 position, Quaternion rotation) {
  _listenerPosition = position;
  _listenerRotation = rotation;
}

}  // namespace hush
