// The browser build has no FFmpeg: a video opens nothing, and the player
// that asked says so once and stays still (the scene goes on without it).
#include "platform/video/VideoDecoder.h"

namespace hush {

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path&, std::string& error) {
  error = "this build plays no video";
  return nullptr;
}

}  // namespace hush
