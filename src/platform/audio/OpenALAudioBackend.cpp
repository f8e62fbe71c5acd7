/*
 * Plays voices through OpenAL, mapping voice ids to AL sources and sharing one AL buffer among
 * voices of the same clip. Open builds a Device, makes its context current and loads the filter
 * functions before the backend takes ownership of it. Play registers a source and applies its
 * settings through the same setters that later calls use; these look the voice up by id and ignore
 * unknown ones. A voice holds its AL source until Stop, even after its sound has run out, while
 * buffers stay cached until the Device is destroyed.
 */
#include "platform/audio/OpenALAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/services/Log.h"

namespace hush {
namespace {

constexpr float EFX_REFERENCE_HZ = 5000.0f;
constexpr float LONGEST_SILENCE = 60.0f;  // seconds of buffer for a clip that has no samples

// Our world is left-handed with +Z ahead; OpenAL's is right-handed with -Z ahead.
void ToAL(Vector3 v, ALfloat* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

struct Buffer {
  std::shared_ptr<const AudioClip> clip;  // held so the key cannot be reused by another clip
  ALuint id = 0;
};

// Mono or stereo 16-bit PCM as OpenAL takes it; wider clips are mixed down to mono.
std::vector<int16_t> PlayableSamples(const AudioClip& clip, ALenum& format) {
  format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  if (!clip.hasSamples()) {
    // A clip without samples still gets a silent buffer, so its voice runs and ends like a real
    // one. The cap bounds the memory: 60 s of mono at 44100 Hz is 2,646,000 samples, about 5.3 MB.
    const float seconds = std::min(clip.length(), LONGEST_SILENCE);
    // At least one frame, so a clip of zero length does not make an empty buffer.
    const size_t frames = std::max<size_t>(1, size_t(double(seconds) * clip.frequency()));
    return std::vector<int16_t>(frames * (clip.channels() == 2 ? 2 : 1), 0);
  }
  if (clip.channels() <= 2) return clip.samples();
  const size_t channels = size_t(clip.channels());
  // The division drops an incomplete frame at the end, which keeps the reads below in range.
  std::vector<int16_t> mono(clip.samples().size() / channels);
  for (size_t f = 0; f < mono.size(); ++f) {
    // Summing in int avoids 16-bit overflow before the division. Four channels of 1000, 2000, 3000
    // and -2000 add up to 4000 and mix down to 1000.
    int sum = 0;
    for (size_t c = 0; c < channels; ++c) sum += clip.samples()[f * channels + c];
    mono[f] = static_cast<int16_t>(sum / int(channels));
  }
  return mono;
}

}  // namespace

// Owns every AL object of the backend. A filter of 0 means the low-pass is unavailable, and the
// code that uses it tests for that; gainHF remembers the value last given to the filter.
struct OpenALAudioBackend::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::string name;
  // EFX entry points, loaded at run time as the extension demands.
  LPALGENFILTERS genFilters = nullptr;
  LPALDELETEFILTERS deleteFilters = nullptr;
  LPALFILTERI filteri = nullptr;
  LPALFILTERF filterf = nullptr;
  ALuint filter = 0;
  float gainHF = 1;
  std::unordered_map<const AudioClip*, Buffer> buffers;
  std::unordered_map<VoiceId, ALuint> voices;
  std::unordered_set<ALuint> muffled;  // the sources heard through the low-pass
  VoiceId lastVoice = 0;

  ~Device() {
    // Sources go first because OpenAL refuses to delete a buffer still attached to one. The AL
    // calls need the current context, so it is released after them, and the device closes last.
    // When Open fails before a context is current, the maps are empty and the filter is 0, so no
    // AL call is made.
    for (auto& [id, source] : voices) alDeleteSources(1, &source);
    for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
    if (filter) deleteFilters(1, &filter);
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  void LoadEfx() {
    if (!alcIsExtensionPresent(device, ALC_EXT_EFX_NAME)) return;
    genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
    deleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
    filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
    filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
    // Leaving before genFilters keeps the filter at 0, so a nonzero filter guarantees that all
    // four functions were found.
    if (!genFilters || !deleteFilters || !filteri || !filterf) return;
    genFilters(1, &filter);
    // The type has to come first, since a new filter has no low-pass parameters to set until it is
    // one.
    filteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    filterf(filter, AL_LOWPASS_GAIN, 1.0f);
    filterf(filter, AL_LOWPASS_GAINHF, 1.0f);
  }

  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers.find(clip.get());
    // Clips are matched by address, so two clip objects with identical samples get separate
    // buffers.
    if (it != buffers.end()) return it->second.id;
    ALenum format;
    const std::vector<int16_t> samples = PlayableSamples(*clip, format);
    Buffer buffer{clip, 0};
    alGenBuffers(1, &buffer.id);
    // OpenAL copies the data during this call, so the local samples may go out of scope
    // afterwards.
    alBufferData(buffer.id, format, samples.data(), ALsizei(samples.size() * sizeof(int16_t)), clip->frequency());
    buffers.emplace(clip.get(), buffer);
    return buffer.id;
  }

  ALuint Source(VoiceId voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? 0 : it->second;
  }

  // Filters are copied into a source when attached, so a new cutoff is attached again to each.
  void AttachFilter(ALuint source) const {
    if (filter && muffled.count(source)) alSourcei(source, AL_DIRECT_FILTER, ALint(filter));
  }
};

std::unique_ptr<AudioBackend> OpenALAudioBackend::Open(const std::string& deviceName) {
  auto d = std::make_unique<Device>();
  d->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (d->device) d->context = alcCreateContext(d->device, nullptr);
  // Covers a device that did not open, a context that was not created and one that could not be
  // made current. On return the partly built Device cleans up whatever it had acquired.
  if (!d->context || !alcMakeContextCurrent(d->context)) {
    Log::Warning("audio: no sound device could be opened" +
                 (deviceName.empty() ? std::string() : " ('" + deviceName + "')") + "; the game runs silent");
    return std::make_unique<NullAudioBackend>();
  }
  const ALCchar* name = alcGetString(d->device, ALC_DEVICE_SPECIFIER);
  d->name = name ? name : "default";
  // The distance model is state of the current context, so it can be set only once the context is
  // in place.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  d->LoadEfx();
  return std::unique_ptr<AudioBackend>(new OpenALAudioBackend(std::move(d)));
}

OpenALAudioBackend::OpenALAudioBackend(std::unique_ptr<Device> device) : _d(std::move(device)) {}
OpenALAudioBackend::~OpenALAudioBackend() = default;

std::string OpenALAudioBackend::name() const { return "openal: " + _d->name; }

VoiceId OpenALAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, float startTime) {
  // 0 stands for no voice. Real ids start at 1, so later calls with 0 find nothing and do nothing.
  if (!clip) return 0;
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;  // out of sources: this sound is dropped
  const VoiceId voice = ++_d->lastVoice;
  // Registered before the setters run, because they find the source through this map.
  _d->voices[voice] = source;
  alSourcei(source, AL_BUFFER, ALint(_d->BufferFor(clip)));
  alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
  SetGain(voice, params.gain);
  SetPitch(voice, params.pitch);
  SetLoop(voice, params.loop);
  SetPosition(voice, params.spatial, params.position);
  SetDistances(voice, params.minDistance, params.maxDistance);
  // This must precede AttachFilter, which skips sources missing from the set.
  if (params.lowpassed) _d->muffled.insert(source);
  _d->AttachFilter(source);
  alSourcef(source, AL_SEC_OFFSET, std::max(0.0f, startTime));
  alSourcePlay(source);
  return voice;
}

void OpenALAudioBackend::Stop(VoiceId voice) {
  auto it = _d->voices.find(voice);
  if (it == _d->voices.end()) return;
  alSourceStop(it->second);
  alDeleteSources(1, &it->second);
  // OpenAL may give a deleted source's number to a new one. A stale entry here would muffle a
  // later voice that did not ask for the low-pass.
  _d->muffled.erase(it->second);
  _d->voices.erase(it);
}

void OpenALAudioBackend::SetPaused(VoiceId voice, bool paused) {
  const ALuint source = _d->Source(voice);
  if (!source) return;
  // The real state decides, because alSourcePlay on a voice that has run out would start it again
  // from the beginning. Resuming therefore touches paused sources only, and pausing only playing
  // ones.
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (paused && state == AL_PLAYING) alSourcePause(source);
  if (!paused && state == AL_PAUSED) alSourcePlay(source);
}

void OpenALAudioBackend::SetGain(VoiceId voice, float gain) {
  if (ALuint s = _d->Source(voice)) alSourcef(s, AL_GAIN, std::max(0.0f, gain));
}

// OpenAL refuses a pitch of 0; the nearest it takes holds the sound nearly still.
void OpenALAudioBackend::SetPitch(VoiceId voice, float pitch) {
  if (ALuint s = _d->Source(voice)) alSourcef(s, AL_PITCH, std::max(pitch, 1e-3f));
}

void OpenALAudioBackend::SetPosition(VoiceId voice, bool spatial, Vector3 position) {
  const ALuint s = _d->Source(voice);
  if (!s) return;
  // For a flat voice these zeros are an offset from the listener, because the source is made
  // relative below.
  ALfloat p[3] = {0, 0, 0};
  if (spatial) ToAL(position, p);
  // A flat (2D) voice sits on the listener, so distance never touches it.
  alSourcei(s, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
  alSourcefv(s, AL_POSITION, p);
}

void OpenALAudioBackend::SetDistances(VoiceId voice, float minDistance, float maxDistance) {
  const ALuint s = _d->Source(voice);
  if (!s) return;
  // The floor matches the one in CaptionBoard::LoudnessAt. With a min of 2, a voice 8 units away
  // plays at 2 / 8 = 0.25 of its gain.
  alSourcef(s, AL_REFERENCE_DISTANCE, std::max(minDistance, 1e-3f));
  // Keeps the far limit from falling below the near one when the two arrive swapped.
  alSourcef(s, AL_MAX_DISTANCE, std::max(maxDistance, minDistance));
}

void OpenALAudioBackend::SetLoop(VoiceId voice, bool loop) {
  if (ALuint s = _d->Source(voice)) alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALAudioBackend::SetListener(Vector3 position, Quaternion rotation) {
  ALfloat p[3];
  ToAL(position, p);
  // OpenAL expects the forward vector in the first three values and the up vector in the last
  // three.
  ALfloat orientation[6];
  ToAL(rotation * Vector3::forward(), orientation);
  ToAL(rotation * Vector3::up(), orientation + 3);
  alListenerfv(AL_POSITION, p);
  alListenerfv(AL_ORIENTATION, orientation);
}

void OpenALAudioBackend::SetLowpass(float cutoffHz) {
  const float gainHF = LowpassGainHF(cutoffHz);
  // AudioSystem calls this every frame, so an unchanged gain returns early and spares reattaching
  // the filter to the voices.
  if (!_d->filter || gainHF == _d->gainHF) return;
  _d->gainHF = gainHF;
  _d->filterf(_d->filter, AL_LOWPASS_GAINHF, gainHF);
  for (auto& [voice, source] : _d->voices) _d->AttachFilter(source);
}

float OpenALAudioBackend::LowpassGainHF(float cutoffHz) {
  if (!(cutoffHz < AudioMixer::LOWPASS_OPEN_HZ)) return 1.0f;  // open, and NaN
  // Handled apart so that the ratio below never divides by zero.
  if (cutoffHz <= 0) return 0.0f;
  // At a cutoff of 5000 Hz the ratio is 1 and the gain 1 / sqrt(2), about 0.71. At 1000 Hz the
  // ratio is 5 and the gain about 0.2.
  const float ratio = EFX_REFERENCE_HZ / cutoffHz;
  return std::clamp(1.0f / std::sqrt(1.0f + ratio * ratio), 0.0f, 1.0f);
}

bool OpenALAudioBackend::hasLowpassFilter() const { return _d->filter != 0; }
int OpenALAudioBackend::buffersLoaded() const { return static_cast<int>(_d->buffers.size()); }
// Includes voices that are paused or have run out, since an entry leaves the map only through
// Stop.
int OpenALAudioBackend::voicesActive() const { return static_cast<int>(_d->voices.size()); }

bool OpenALAudioBackend::IsVoiceSounding(VoiceId voice) const {
  const ALuint s = _d->Source(voice);
  if (!s) return false;
  ALint state = 0;
  alGetSourcei(s, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace hush
