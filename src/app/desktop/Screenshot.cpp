/*
 * Turns the current framebuffer into an opaque, top-down RGBA image and saves such images as PNG.
 * ReadFramebuffer must run with the GL context current and flips its rows through FlipRows, while
 * WritePng needs no GL at all.
 */
#include "app/desktop/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>

#include "platform/services/Log.h"

namespace hush {

std::vector<uint8_t> Screenshot::ReadFramebuffer(int width, int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // Rows must be tightly packed to fit the buffer; an alignment of 8 would pad a 3 pixel row from
  // 12 bytes to 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  FlipRows(rgba, width, height);
  // The window has no use for alpha; a PNG viewer would show it as holes.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return rgba;
}

void Screenshot::FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
  const size_t row = static_cast<size_t>(width) * 4;
  // A buffer too short for the given size is left untouched.
  if (rgba.size() < row * static_cast<size_t>(height)) return;
  // With 5 rows, 0 swaps with 4 and 1 with 3, and the middle row stays.
  for (int y = 0; y < height / 2; ++y) {
    auto top = rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y));
    auto bottom = rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(height - 1 - y));
    std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(row), bottom);
  }
}

bool Screenshot::WritePng(const std::string& file, const std::vector<uint8_t>& rgba, int width, int height) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  // A failure to create the folder is not reported here; it shows when the write itself fails.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
    Log::Warning("screenshot: could not write '" + file + "'");
    return false;
  }
  return true;
}

}  // namespace hush
