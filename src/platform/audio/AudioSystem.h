#pragma once
// AudioSystem: runs the sound of one engine. At the end of each frame it
// advances every live source by real time, follows the listener, applies the
// mixer ("LowpassSimple", group volumes) and the game's own group volumes, and
// hands it all to the backend: the null backend unless a front-end installs a
// device (OpenALAudioBackend::Open()).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Event.h"

namespace hush {

class AudioClip;
class AudioListener;
class AudioSource;

class AudioSystem final : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  int Order() const override { return 100; }  // after the scripts' and animators' work
  void EndFrame() override;

  // --- backend ---------------------------------------------------------------------
  // Voices of the old backend are stopped; whatever plays goes on in the new one.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *_backend; }

  // --- the game's volume settings ------------------------------------------------
  // "Master", "Music" or "Effects", 0..1, on top of each source's own volume.
  void SetGroupVolume(const std::string& group, float volume);
  float GroupVolume(const std::string& group) const;
  // Everything that scales a source's voice: its volume and mute, the
  // one-shot's scale, the mixer's and the game's group volumes, the listener.
  float GainFor(const AudioSource& source, float volumeScale) const;

  // Raised whenever a sound starts: Play (when a delayed play starts sounding) and PlayOneShot.
  Event<const AudioSource&, const AudioClip&> onSoundStarted;

  // --- what sources and listeners call ------------------------------------------------
  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  void Add(AudioListener& listener);
  void Remove(AudioListener& listener);
  VoiceId StartVoice(const AudioSource& source, std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                     float startTime);
  void StopVoice(VoiceId voice) { _backend->Stop(voice); }
  void PauseVoice(VoiceId voice, bool paused) { _backend->SetPaused(voice, paused); }
  void UpdateVoice(VoiceId voice, const VoiceParams& params);

  bool listenerPaused() const { return _listenerPaused; }
  AudioListener* listener() const { return _listeners.empty() ? nullptr : _listeners.front(); }
  std::vector<AudioSource*> sources() const;

 private:
  void FollowListener();
  void ApplyListenerPause();
  void CompactSources();

  std::unique_ptr<AudioBackend> _backend;
  std::vector<AudioSource*> _sources;  // enable order; nulls until compacted
  bool _sourcesDirty = false;
  std::vector<AudioListener*> _listeners;
  std::map<std::string, float> _groupVolumes;
  bool _listenerPaused = false;
};

}  // namespace hush
