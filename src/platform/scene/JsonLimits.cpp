/*
 * Limits the size and nesting of JSON text by plain scanning, without recursion or parsing, so
 * passing says nothing about whether the JSON is well formed.
 */
#include "platform/scene/JsonLimits.h"

#include <fstream>

namespace hush {

bool JsonLimits::CheckDepth(const std::string& text, const std::string& label, std::string& error) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;  // the escaped character cannot end the string
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Level 128 still passes; the 129th open bracket fails.
      if (++depth <= MAX_DEPTH) continue;
      error = label + ": nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
      return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

bool JsonLimits::ReadFile(const std::filesystem::path& file, const std::string& label, std::string& text,
                          std::string& error) {
  std::error_code ec;
  std::ifstream in(file, std::ios::binary);
  // Some platforms let a directory be opened as a stream, hence the separate test; passing `ec`
  // keeps it from throwing.
  if (!in || std::filesystem::is_directory(file, ec)) {
    error = label + ": cannot read the file";
    return false;
  }
  text.clear();
  char chunk[1 << 16];
  // The last, short read fails but still delivers bytes, which gcount reveals: 70000 bytes arrive
  // as 65536 and then 4464.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<size_t>(in.gcount()));
    // Checked after each chunk, so `text` exceeds the cap by one chunk at most.
    if (text.size() <= MAX_FILE_BYTES) continue;
    error = label + ": larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MB";
    return false;
  }
  // Reaching the end also stops the loop; only bad() marks a real read error.
  if (in.bad()) {
    error = label + ": cannot read the file";
    return false;
  }
  return true;
}

}  // namespace hush
