#pragma once
// NullAudioBackend: plays nothing and remembers everything: each voice's clip
// and parameters, the listener and the low-pass cutoff. The backend of tests
// and of the headless runner, and the fallback when no sound device opens.
#include <map>

#include "platform/audio/AudioBackend.h"

namespace hush {

class NullAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceParams params;
    float startTime = 0;
    bool paused = false;
  };

  std::string name() const override { return "null"; }

  VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, float startTime) override;
  void Stop(VoiceId voice) override { _voices.erase(voice); }
  void SetPaused(VoiceId voice, bool paused) override;
  void SetGain(VoiceId voice, float gain) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetPosition(VoiceId voice, bool spatial, Vector3 position) override;
  void SetDistances(VoiceId voice, float minDistance, float maxDistance) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void SetListener(Vector3 position, Quaternion rotation) override;
  void SetLowpass(float cutoffHz) override { _lowpass = cutoffHz; }

  // --- what a test can look at ---------------------------------------------
  const std::map<VoiceId, Voice>& voices() const { return _voices; }
  const Voice* Find(VoiceId voice) const;
  Vector3 listenerPosition() const { return _listenerPosition; }
  Quaternion listenerRotation() const { return _listenerRotation; }
  float lowpass() const { return _lowpass; }
  int voicesStarted() const { return _started; }

 private:
  Voice* Mutable(VoiceId voice);

  std::map<VoiceId, Voice> _voices;
  VoiceId _lastVoice = 0;
  int _started = 0;
  Vector3 _listenerPosition;
  Quaternion _listenerRotation = Quaternion::Identity();
  float _lowpass = 22000;
};

}  // namespace hush
