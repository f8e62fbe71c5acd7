/*
 * Get sorts names by prefix: video names go to VideoFrame, other paths to a map lookup that calls
 * Load on a miss. Load's result stays in _textures for the life of the cache, while an entry in
 * _videos is uploaded again when the player's frame version moves on. Callers get plain GL names
 * that the cache still owns.
 */
#include "app/desktop/TextureCache.h"

#include <stb_image.h>

#include <algorithm>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/services/Log.h"
#include "platform/video/VideoPlayer.h"

namespace hush {

// Deleting textures needs their GL context to be current, so the cache has to be destroyed before
// the context is.
TextureCache::~TextureCache() {
  for (auto& [path, texture] : _textures)
    if (texture) glDeleteTextures(1, &texture);
  for (auto& [name, video] : _videos)
    if (video.texture) glDeleteTextures(1, &video.texture);
}

GLuint TextureCache::Get(const std::string& path) {
  if (path.empty()) return 0;
  if (path.rfind(VideoPlayer::TEXTURE_PREFIX, 0) == 0) return VideoFrame(path);
  if (auto found = _textures.find(path); found != _textures.end()) return found->second;
  // A failed load is stored as 0 too, so a bad path is neither read nor warned about a second
  // time.
  return _textures.emplace(path, Load(path)).first->second;
}

// Failed images stay in the map as 0 and are not counted; video textures are not counted either.
int TextureCache::loaded() const {
  int count = 0;
  for (const auto& [path, texture] : _textures) count += texture != 0;
  return count;
}

// The frame's rows come top first; GL wants the bottom row first.
GLuint TextureCache::VideoFrame(const std::string& name) {
  const VideoPlayer* player = VideoPlayer::ForTexture(name);
  // Checked before _videos[name], which would create an entry for a player with no frame yet.
  if (!player || player->frame().rgba.empty()) return 0;
  Video& video = _videos[name];
  // The texture test matters for a new entry, whose version 0 could equal the player's before
  // anything was uploaded.
  if (video.texture && video.version == player->frameVersion()) return video.texture;
  const auto& frame = player->frame();
  std::vector<uint8_t> flipped(frame.rgba.size());
  const size_t row = static_cast<size_t>(frame.width) * 4;
  // In a frame of 4 rows, row 0 lands in row 3 and row 3 in row 0.
  for (int y = 0; y < frame.height; ++y)
    std::copy_n(frame.rgba.begin() + static_cast<std::ptrdiff_t>(row * y), row,
                flipped.begin() + static_cast<std::ptrdiff_t>(row * (frame.height - 1 - y)));
  if (!video.texture) glGenTextures(1, &video.texture);
  glBindTexture(GL_TEXTURE_2D, video.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A new entry is 0 by 0, so its first frame allocates storage here; later frames of that size
  // overwrite it in place.
  if (video.width != frame.width || video.height != frame.height) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, frame.width, frame.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL's default minifying filter reads mipmaps, and none are made for video, so without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    video.width = frame.width;
    video.height = frame.height;
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  video.version = player->frameVersion();
  return video.texture;
}

GLuint TextureCache::Load(const std::string& path) {
  const std::string file = Assets::Resolve(path).string();
  int width = 0, height = 0, channels = 0;
  // GL reads rows from the bottom up.
  stbi_set_flip_vertically_on_load(1);
  // The 4 asks for RGBA whatever the file holds, to match the upload below.
  stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    Log::Warning("texture '" + path + "' could not be read (" + (stbi_failure_reason() ? stbi_failure_reason() : "?") +
                 "); drawing its colour alone");
    return 0;
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // GL has copied the pixels by the time glTexImage2D returns.
  stbi_image_free(pixels);
  // Built from the level just uploaded; the minifying filter below needs these levels.
  glGenerateMipmap(GL_TEXTURE_2D);
  // Repeat, so a scrolling texture offset wraps around.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

}  // namespace hush
