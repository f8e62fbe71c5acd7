// VideoPlayer: sections — the decoding worker · playing · showing frames.
#include "platform/video/VideoPlayer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/services/Log.h"

namespace hush {

// --- the decoding worker ------------------------------------------------------------------

// Decodes ahead into a short queue; an empty-pixels entry marks the end of one pass.
struct VideoPlayer::Worker {
  // Guards queue and stop, which the worker and the player's thread share. The decoder needs no
  // lock, since only Run uses it once the thread has started.
  std::mutex mutex;
  std::condition_variable room;
  std::deque<VideoFrame> queue;
  bool stop = false;
  std::thread thread;

  // Decodes outside the lock, so Update never waits for a frame to be decoded. When looping, the
  // next pass queues up behind the end marker with its times starting over; without looping, or if
  // the rewind fails, the thread ends after the marker.
  void Run(std::unique_ptr<VideoDecoder> decoder, bool loop) {
    while (true) {
      VideoFrame frame;
      const bool got = decoder->Next(frame);
      if (!got) frame = VideoFrame{};  // the end of a pass
      {
        std::unique_lock lock(mutex);
        room.wait(lock, [&] { return stop || queue.size() < FRAMES_AHEAD; });
        if (stop) return;
        queue.push_back(std::move(frame));
      }
      if (!got && (!loop || !decoder->Rewind())) return;
    }
  }

  void Stop() {
    {
      // Setting the flag under the lock means the worker cannot miss it between testing its
      // condition and going to sleep. The join then waits for a frame still being decoded.
      std::lock_guard lock(mutex);
      stop = true;
    }
    room.notify_all();
    if (thread.joinable()) thread.join();
  }
};

// Destroying a std::thread that is still joinable terminates the program, so the worker must be
// joined first.
VideoPlayer::~VideoPlayer() { Stop(); }

// --- playing ----------------------------------------------------------------------------------

void VideoPlayer::Start() {
  if (playOnAwake) Play();
}

bool VideoPlayer::Play() {
  Stop();
  std::string error;
  std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(Assets::Resolve(clip), error);
  if (!decoder) {
    Log::Warning("VideoPlayer '" + gameObject().name() + "': clip '" + clip + "' cannot be played: " + error);
    return false;
  }
  _time = 0;
  _framesShown = _loops = 0;
  _passLength = decoder->duration();
  // The sound must be read before the thread starts, because the next step moves the decoder to
  // the worker and leaves this pointer empty.
  PlaySound(*decoder);
  _worker = std::make_shared<Worker>();
  // The thread gets a plain pointer and no share of the ownership, so the Worker must outlive it;
  // Stop joins before it resets _worker.
  _worker->thread = std::thread(&Worker::Run, _worker.get(), std::move(decoder), isLooping);
  _playing = true;
  return true;
}

void VideoPlayer::PlaySound(VideoDecoder& decoder) {
  if (!audioOutput) audioOutput.Reset(GetComponent<AudioSource>());
  AudioSource* source = audioOutput.Get();
  if (!source) return;
  PcmData pcm = decoder.Sound();
  if (pcm.samples.empty()) return;
  source->clip = std::make_shared<AudioClip>(clip, std::move(pcm));
  source->loop = isLooping;
  source->Play();
}

void VideoPlayer::Stop() {
  if (_worker) _worker->Stop();
  _worker.reset();
  // The source is silenced only if this player was playing, so repeated stops, or the one at the
  // start of Play, leave other use of it alone.
  if (_playing)
    if (AudioSource* source = audioOutput.Get()) source->Stop();
  _playing = false;
}

void VideoPlayer::OnDisable() { Stop(); }

// --- showing frames --------------------------------------------------------------------------

void VideoPlayer::Update() {
  if (!_playing || !_worker) return;
  _time += Time::deltaTime();
  bool ended = false;
  {
    std::lock_guard lock(_worker->mutex);
    auto& queue = _worker->queue;
    // Takes every frame that is due and shows the last. At time 0.10 with frames at 0, 0.04, 0.08
    // and 0.12, three are taken, 0.08 stays up and 0.12 waits.
    while (!queue.empty()) {
      VideoFrame& next = queue.front();
      if (next.rgba.empty()) {
        // The last frame stays up for the rest of the clip's length.
        if (_time < _passLength) break;
        ended = true;
        queue.pop_front();
        break;
      }
      if (next.time > _time) break;
      // If the file states no length or one that is too short, the latest frame time becomes the
      // length of the pass.
      _passLength = std::max(_passLength, next.time);
      _shown = std::move(next);
      queue.pop_front();
      ++_version;
      ++_framesShown;
    }
  }
  _worker->room.notify_all();
  // This must come after the lock is released: EndOfPass may call Stop, which locks the same mutex
  // and discards the worker.
  if (ended) EndOfPass();
}

void VideoPlayer::EndOfPass() {
  ++_loops;
  // Subtracting the length keeps the overshoot, so 10.02 seconds into a 10 second clip continues
  // at 0.02. Without looping, the player is stopped before the events fire, so a listener may call
  // Play again.
  if (isLooping)
    _time -= _passLength;
  else
    Stop();
  onLoopPointReached.Invoke(*this);
  loopPointReached.Invoke();
}

std::string VideoPlayer::textureName() const { return TEXTURE_PREFIX + gameObject().name(); }

VideoPlayer* VideoPlayer::ForTexture(const std::string& name) {
  // Searching backwards from position 0 can match only at the start, so this tests for the prefix
  // without scanning the name. If several players' objects share a name, the first one found is
  // returned.
  if (name.rfind(TEXTURE_PREFIX, 0) != 0) return nullptr;
  for (VideoPlayer* player : FindObjectsOfType<VideoPlayer>())
    if (player->textureName() == name) return player;
  return nullptr;
}

HUSH_REGISTER(VideoPlayer) {
  type.Base<SceneScript>();
  type.Field("clip", &VideoPlayer::clip);
  type.Field("isLooping", &VideoPlayer::isLooping);
  type.Field("playOnAwake", &VideoPlayer::playOnAwake);
  type.Field("audioOutput", &VideoPlayer::audioOutput);
  type.Field("loopPointReached", &VideoPlayer::loopPointReached);
  type.Property("isPlaying", &VideoPlayer::isPlaying);
  type.Property("framesShown", &VideoPlayer::framesShown);
  type.Property("loopsCompleted", &VideoPlayer::loopsCompleted);
  type.Op("Play", &VideoPlayer::Play);
  type.Op("Stop", &VideoPlayer::Stop);
}

}  // namespace hush
