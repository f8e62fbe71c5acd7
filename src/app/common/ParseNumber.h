#pragma once
// Reads a whole command-line word as a number; false for anything else ("5x", "", " 5").
#include <charconv>
#include <string>

namespace hush {

template <class T> bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace hush
