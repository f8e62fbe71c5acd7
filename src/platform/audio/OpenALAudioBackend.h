#pragma once
// OpenALAudioBackend: sound through OpenAL Soft. One AL source per voice and one
// buffer per clip; voices placed in the world fade with distance (inverse,
// clamped between their min and max distance); the mixer's low-pass cutoff
// drives an EFX low-pass filter on every voice. OpenAL's context is process-
// wide, so keep one of these at a time.
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace hush {

class OpenALAudioBackend final : public AudioBackend {
 public:
  // A backend on the named device (the default one when empty). When no device
  // opens, one warning and the null backend: the game runs on, silent.
  static std::unique_ptr<AudioBackend> Open(const std::string& deviceName = "");
  ~OpenALAudioBackend() override;

  std::string name() const override;
  VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, float startTime) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetGain(VoiceId voice, float gain) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetPosition(VoiceId voice, bool spatial, Vector3 position) override;
  void SetDistances(VoiceId voice, float minDistance, float maxDistance) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void SetListener(Vector3 position, Quaternion rotation) override;
  void SetLowpass(float cutoffHz) override;

  // How much of the highs a cutoff lets through, as EFX wants it: a first-order
  // low-pass's gain at EFX's 5 kHz reference, 1 when fully open.
  static float LowpassGainHF(float cutoffHz);
  bool hasLowpassFilter() const;
  int buffersLoaded() const;
  int voicesActive() const;
  // True while the voice's AL source is actually playing (not paused, not run out).
  bool IsVoiceSounding(VoiceId voice) const;

 private:
  struct Device;
  explicit OpenALAudioBackend(std::unique_ptr<Device> device);
  std::unique_ptr<Device> _d;
};

}  // namespace hush
