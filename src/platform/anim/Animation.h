#pragma once
// Animation: the simple clip player. It has a list of named clips, each with a
// length in seconds, a speed and a wrap mode; playing one makes it the current
// clip, and a clip played "Once" ends after length / speed seconds of scaled
// time. Clips are named by content: an entry may be a bare name, whose length
// and wrap mode then come from assets/animations/<name>.json.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodec.h"

namespace hush {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct AnimationClipInfo {
  std::string name;
  float length = 1;
  float speed = 1;
  WrapMode wrapMode = WrapMode::Once;
};

class Animation : public Component {
 public:
  static constexpr float DEFAULT_FADE = 0.3f;

  // --- scene fields ----------------------------------------------------------
  std::vector<AnimationClipInfo> clips;
  std::string clip;  // the default clip; the first in the list when empty
  bool playAutomatically = true;

  void OnEnable() override;
  void OnDisable() override;

  // --- playing -----------------------------------------------------------------
  bool Play();                         // the default clip
  bool Play(const std::string& name);  // false for a clip it does not have
  // Plays `name` while the clip before it fades out over `fadeLength` seconds.
  bool CrossFade(const std::string& name, float fadeLength = DEFAULT_FADE);
  void Stop();
  void Stop(const std::string& name);

  bool isPlaying() const { return !_playing.empty(); }
  bool IsPlaying(const std::string& name) const;
  // Seconds into the clip (0 when it does not play).
  float ClipTime(const std::string& name) const;
  // -1 for a clip it does not have.
  float clipLength(const std::string& name) const;
  const AnimationClipInfo* FindClip(const std::string& name) const;
  std::string currentClip() const { return _playing.empty() ? std::string() : _playing.back().name; }

  // --- animation system internals ---------------------------------------------------
  void Advance(float dt);

  // The op form of Play: an empty name plays the default clip.
  bool PlayNamed(std::string name) { return name.empty() ? Play() : Play(name); }
  bool CrossFadeNamed(std::string name) { return CrossFade(name); }

 private:
  struct Playing {
    std::string name;
    float time = 0;
    float fadeLeft = -1;  // >= 0 while fading out
  };
  bool Start(const std::string& name, float fadeLength);

  std::vector<Playing> _playing;  // the current clip last
  bool _enabledBefore = false;
};

// Clip entries are {"name", "length", "speed", "wrapMode"} (the mode as
// "Once", "Loop", "PingPong", "ClampForever" or its number) or a bare name.
template <> struct FieldCodec<AnimationClipInfo> {
  static bool Read(const json& j, AnimationClipInfo& out, FieldReader& r);
  static json Write(const AnimationClipInfo& clip);
};

template <> struct FieldCodec<WrapMode> {
  static bool Read(const json& j, WrapMode& out, FieldReader& r);
  static json Write(WrapMode mode);
};

}  // namespace hush
