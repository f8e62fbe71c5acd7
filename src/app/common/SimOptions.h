#pragma once
// SimOptions: the headless runner's command line.
//   hush-sim --scene FILE [--scenario FILE] [--seconds N] [--fps 60] [--seed S]
//            [--data-dir DIR] [--assets DIR] [--ads-fault LIST] [--dump REF ...] [--profile] [--captions]
//            [--exhaustive-physics] [--version] [--help]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/VantorFaults.h"

namespace hush {

struct SimOptions {
  static constexpr float MAX_SECONDS = 7 * 24 * 3600;  // a week of game, for soak runs

  std::string scene;
  std::string scenario;
  std::optional<float> seconds;  // real seconds; unset: until every step has run, plus one second
  float fps = 60;
  std::optional<uint32_t> seed;
  std::string dataDir;
  std::string assets;      // the game's content folder; empty: found beside the program
  VantorFaults adsFaults;  // what the simulated advertising SDK gets wrong
  std::vector<std::string> dumps;
  bool profile = false;            // where the frames' time went, on standard error
  bool captions = false;           // traces the captions a player would read
  bool exhaustivePhysics = false;  // the slow reference trigger pass, to check the quick one
  bool help = false;
  bool version = false;

  // False, with `error` set, on a command line that cannot run.
  static bool Parse(const std::vector<std::string>& args, SimOptions& out, std::string& error);
  static const char* Usage();
};

}  // namespace hush
