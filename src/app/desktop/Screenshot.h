#pragma once
// Screenshot: the frame just drawn, read back from GL and written as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace hush {

class Screenshot {
 public:
  // RGBA rows, top row first, as an image file wants them.
  static std::vector<uint8_t> ReadFramebuffer(int width, int height);
  // GL hands rows bottom first; this turns them over in place.
  static void FlipRows(std::vector<uint8_t>& rgba, int width, int height);
  // False (and a warning) when the file cannot be written.
  static bool WritePng(const std::string& file, const std::vector<uint8_t>& rgba, int width, int height);
};

}  // namespace hush
