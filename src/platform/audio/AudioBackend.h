#pragma once
// AudioBackend: what makes sound of the audio system's voices. The system owns
// the exact play state (what plays, where it is in its clip, when it ends);
// a backend only renders it: it starts, pauses and stops voices and follows
// their gain, pitch, position and loop flag, the listener's pose and the
// mixer's low-pass cutoff, which only the voices marked lowpassed go through.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace hush {

using VoiceId = uint32_t;  // 0 is never a voice

struct VoiceParams {
  float gain = 1;  // everything applied: source volume, mute, groups
  float pitch = 1;
  bool loop = false;
  bool spatial = false;     // false: heard at the listener, no attenuation
  Vector3 position;         // world position when spatial
  float minDistance = 1;    // full volume within this distance
  float maxDistance = 500;  // no further attenuation beyond it
  bool lowpassed = false;   // heard through the mixer's low-pass (its group is Muffled)
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string name() const = 0;

  // Starts `clip` at `startTime` seconds into it.
  virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, float startTime) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetPosition(VoiceId voice, bool spatial, Vector3 position) = 0;
  virtual void SetDistances(VoiceId voice, float minDistance, float maxDistance) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;

  virtual void SetListener(Vector3 position, Quaternion rotation) = 0;
  virtual void SetLowpass(float cutoffHz) = 0;
};

}  // namespace hush
