#include "app/desktop/TextureCache.h"

#include <stb_image.h>

#include "platform/engine/Assets.h"
#include "platform/services/Log.h"

namespace hush {

TextureCache::~TextureCache() {
  for (auto& [path, texture] : _textures)
    if (texture) glDeleteTextures(1, &texture);
}

GLuint TextureCache::Get(const std::string& path) {
  if (path.empty()) return 0;
  if (auto found = _textures.find(path); found != _textures.end()) return found->second;
  return _textures.emplace(path, Load(path)).first->second;
}

int TextureCache::loaded() const {
  int count = 0;
  for (const auto& [path, texture] : _textures) count += texture != 0;
  return count;
}

GLuint TextureCache::Load(const std::string& path) {
  const std::string file = Assets::Resolve(path).string();
  int width = 0, height = 0, channels = 0;
  // GL reads rows from the bottom up.
  stbi_set_flip_vertically_on_load(1);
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
  stbi_image_free(pixels);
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
