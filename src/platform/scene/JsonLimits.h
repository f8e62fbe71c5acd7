#pragma once
// JsonLimits: bounds on the JSON files the game reads from outside (scenes,
// prefabs, scenarios). Loading copies and walks values recursively, so a file
// nested thousands deep would overflow the stack, and a file without end
// (/dev/zero) would fill memory: both are load errors instead.
#include <cstddef>
#include <filesystem>
#include <string>

namespace hush {

class JsonLimits {
 public:
  // Far above any real file: the building nests 19 deep and weighs about half a megabyte.
  static constexpr int MAX_DEPTH = 128;
  static constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} << 20;

  // False, with "label: nested deeper than N levels", when arrays and objects
  // in `text` open more than MAX_DEPTH deep (brackets inside strings do not count).
  static bool CheckDepth(const std::string& text, const std::string& label, std::string& error);
  // The whole file into `text`; false with "label: cannot read the file" or
  // "label: larger than N MB" (reading stops at the cap).
  static bool ReadFile(const std::filesystem::path& file, const std::string& label, std::string& text,
                       std::string& error);
};

}  // namespace hush
