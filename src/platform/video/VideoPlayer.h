#pragma once
// VideoPlayer: plays a video clip (a path below assets/) in game time. A
// worker thread decodes a few frames ahead; each frame shows when the clip
// reaches it, as a texture named textureName() that a UI image can draw
// (sprite "video:<object name>"). The sound track plays through the audio
// source on the same object. A clip that ends loops or stops; either way
// loopPointReached fires (and its wired calls run).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/CallList.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneScript.h"
#include "platform/video/VideoDecoder.h"

namespace hush {

class AudioSource;

class VideoPlayer : public SceneScript {
 public:
  static constexpr size_t FRAMES_AHEAD = 4;
  static constexpr const char* TEXTURE_PREFIX = "video:";

  ~VideoPlayer() override;

  // --- lifecycle ---------------------------------------------------------------
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // --- operations --------------------------------------------------------------
  // From the start of `clip`; false (with a warning) when it cannot be played here.
  bool Play();
  void Stop();

  // --- queries -----------------------------------------------------------------
  bool isPlaying() const { return _playing; }
  double time() const { return _time; }
  int framesShown() const { return _framesShown; }
  int loopsCompleted() const { return _loops; }
  const VideoFrame& frame() const { return _shown; }
  uint64_t frameVersion() const { return _version; }
  std::string textureName() const;
  // The player drawn under a texture name, if it is alive.
  static VideoPlayer* ForTexture(const std::string& name);

  // --- scene-set fields --------------------------------------------------------
  std::string clip;
  bool isLooping = false;
  bool playOnAwake = false;
  Ref<AudioSource> audioOutput;  // the object's own when empty
  CallList loopPointReached;

  Event<VideoPlayer&> onLoopPointReached;

 private:
  struct Worker;
  void PlaySound(VideoDecoder& decoder);
  void EndOfPass();

  std::shared_ptr<Worker> _worker;
  VideoFrame _shown;
  uint64_t _version = 0;
  double _time = 0, _passLength = 0;
  int _framesShown = 0, _loops = 0;
  bool _playing = false;
};

}  // namespace hush
