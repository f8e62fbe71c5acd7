#pragma once
// Helpers for reading a hush-sim trace: one JSON object per line.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace hush {

struct TraceLine {
  std::string raw;
  nlohmann::json j;
  double t() const { return j.value("t", -1.0); }
  std::string kind() const { return j.value("kind", ""); }
};

inline std::vector<TraceLine> ParseTrace(const std::string& output) {
  std::vector<TraceLine> lines;
  std::istringstream in(output);
  std::string raw;
  while (std::getline(in, raw))
    if (!raw.empty()) lines.push_back({raw, nlohmann::json::parse(raw, nullptr, false)});
  return lines;
}

// The lines of one kind, optionally only those whose `key` equals `value`.
inline std::vector<TraceLine> Lines(const std::vector<TraceLine>& trace, const std::string& kind,
                                    const std::string& key = "", const nlohmann::json& value = nullptr) {
  std::vector<TraceLine> found;
  for (const TraceLine& line : trace)
    if (line.kind() == kind && (key.empty() || (line.j.contains(key) && line.j[key] == value))) found.push_back(line);
  return found;
}

}  // namespace hush
