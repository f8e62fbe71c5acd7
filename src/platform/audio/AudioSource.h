#pragma once
// AudioSource: a sound emitter on an object. It keeps the exact play state:
// playing, paused, its position in the clip, and the one-shots it fired. Time
// runs in real (unscaled) seconds at the source's pitch, so pausing the game
// by its time scale does not freeze sounds; a clip that is not looping ends
// when it has played out. The AudioSystem advances it at the end of each
// frame and hands its voices to the backend.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/UnitFloat.h"
#include "platform/engine/Component.h"

namespace hush {

class AudioSystem;

class AudioSource : public Component {
 public:
  // --- scene fields ----------------------------------------------------------
  std::shared_ptr<AudioClip> clip;
  UnitFloat volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = true;  // plays when first enabled
  bool mute = false;        // keeps playing, unheard
  float spatialBlend = 0;   // 0: heard flat (2D); 1: placed in the world (3D)
  float minDistance = 1;
  float maxDistance = 500;
  std::string outputMixer;  // mixer group ("Music", "Effects"); empty: Master

  void OnEnable() override;
  void OnDisable() override;

  // --- playing ---------------------------------------------------------------
  // From the start of `clip`; a source already playing starts over.
  void Play();
  // Like Play, but the clip starts sounding after `delaySeconds`; it counts as playing meanwhile.
  void PlayDelayed(float delaySeconds);
  void Stop();  // also silences its one-shots
  void Pause();
  void UnPause();
  // Fires `clip` once over whatever the source plays, without touching its play state.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot);
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale);

  // --- state -----------------------------------------------------------------
  bool isPlaying() const { return _playing && !_paused; }
  bool isPaused() const { return _playing && _paused; }
  float time() const { return _time; }  // seconds into the playing clip
  void SetTime(float seconds);
  int oneShotsPlaying() const { return static_cast<int>(_oneShots.size()); }
  // The clips of the one-shots still sounding, with their volume scales (the captions read them).
  template <class F> void ForEachOneShot(F&& f) const {
    for (const OneShot& shot : _oneShots) f(*shot.clip, shot.volumeScale);
  }
  // The clip Play started (the "clip" field may have changed since).
  const AudioClip* playingClip() const { return _playing ? _playingClip.get() : nullptr; }
  bool spatial() const { return spatialBlend >= 0.5f; }

  // --- audio system internals -------------------------------------------------
  // Advances play state by `realSeconds` and brings the backend's voices up to date.
  void Tick(float realSeconds);
  // The backend changed: its voices are gone, and Tick starts new ones.
  void ForgetVoices();
  // Holds or releases the voices without changing play state (the listener's
  // pause); a source paused by itself stays paused.
  void SetVoicesPaused(bool paused);

 private:
  struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    float volumeScale = 1;
    float time = 0;
    uint64_t startFrame = 0;
    VoiceId voice = 0;
  };

  bool CanPlay(const char* what) const;
  void Start(float delaySeconds);
  void EndMain();
  void AdvanceMain(float realSeconds);
  void AdvanceOneShots(float realSeconds);
  void SyncVoices();
  VoiceParams Params(float volumeScale) const;
  float rate() const;

  AudioSystem* _system = nullptr;  // set while enabled
  bool _enabledBefore = false;
  std::shared_ptr<const AudioClip> _playingClip;
  bool _playing = false;
  bool _paused = false;
  float _time = 0;
  float _delay = 0;
  uint64_t _startFrame = 0;
  VoiceId _voice = 0;
  std::vector<OneShot> _oneShots;
};

}  // namespace hush
