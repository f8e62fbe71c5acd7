#pragma once
// VideoDecoder: reads a video file frame by frame into RGBA pixels (rows top
// first) and its sound track into PCM. One decoder belongs to one thread at a
// time. The desktop build decodes with FFmpeg; a build without it opens
// nothing and says so.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/PcmData.h"

namespace hush {

struct VideoFrame {
  int width = 0, height = 0;
  double time = 0;  // seconds from the start of the clip
  std::vector<uint8_t> rgba;
};

class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;

  // Null, with the reason in `error`, when the file cannot be played here.
  static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, std::string& error);

  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual double duration() const = 0;  // seconds; 0 when the file does not say
  // The next frame in display order; false at the end of the clip or on a broken one.
  virtual bool Next(VideoFrame& frame) = 0;
  // Back to the first frame; false when the file cannot seek.
  virtual bool Rewind() = 0;
  // The whole sound track (mono or stereo, 16 bit), empty when there is none.
  virtual PcmData Sound() = 0;
};

}  // namespace hush
