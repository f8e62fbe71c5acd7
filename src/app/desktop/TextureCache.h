#pragma once
// TextureCache: GL textures of content images (paths below assets/, as
// materials and UI sprites name them), decoded with stb_image on first use.
// A missing or broken image is reported once and reads as 0: the renderer
// then draws the flat colour alone. A "video:<object>" name is the frame a
// VideoPlayer shows now, uploaded again whenever it changes.
#include <epoxy/gl.h>

#include <cstdint>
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
  struct Video {
    GLuint texture = 0;
    uint64_t version = 0;
    int width = 0, height = 0;
  };
  static GLuint Load(const std::string& path);
  GLuint VideoFrame(const std::string& name);
  std::unordered_map<std::string, GLuint> _textures;
  std::unordered_map<std::string, Video> _videos;
};

}  // namespace hush
