#pragma once
// TextureCache: GL textures of content images (paths below assets/, as
// materials and UI sprites name them), decoded with stb_image on first use.
// A missing or broken image is reported once and reads as 0: the renderer
// then draws the flat colour alone.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace hush {

class TextureCache {
public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  GLuint Get(const std::string& path);
  int loaded() const;

private:
  static GLuint Load(const std::string& path);
  std::unordered_map<std::string, GLuint> _textures;
};

}  // namespace hush
