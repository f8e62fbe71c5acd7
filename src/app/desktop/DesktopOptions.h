#pragma once
// DesktopOptions: the windowed game's command line.
//   hush [--scene FILE] [--data-dir DIR] [--assets DIR] [--seed S] [--fullscreen] [--width W --height H]
//        [--screenshot-at T FILE] [--bench-frames N] [--script FILE] [--touch] [--ads-fault LIST] [--menu PAGE]
//        [--trace] [--controls] [--version] [--help]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/VantorFaults.h"

namespace hush {

struct DesktopOptions {
  static constexpr int DEFAULT_WIDTH = 1280;
  static constexpr int DEFAULT_HEIGHT = 720;

  std::string scene;  // empty: the building, else the sample scene
  std::string dataDir;
  std::string assets;  // the game's content folder; empty: found beside the program
  std::optional<uint32_t> seed;
  bool fullscreen = false;
  int width = DEFAULT_WIDTH;
  int height = DEFAULT_HEIGHT;
  std::optional<float> screenshotAt;  // real seconds after start
  std::string screenshotFile;
  int benchFrames = 0;     // 0: play normally
  std::string script;      // a hush-sim scenario run against the live game
  bool touch = false;      // the mouse acts as a finger on the on-screen controls
  VantorFaults adsFaults;  // what the simulated advertising SDK gets wrong
  bool help = false;
  bool version = false;
  std::string menu;       // "pause", "settings" or "controls": the pause menu open at that page from the start
  bool controls = false;  // prints the controls table (the README's) and exits
  bool trace = false;     // the headless demo prints the runner's JSON lines, not its account

  // False, with `error` set, on a command line that cannot run.
  static bool Parse(const std::vector<std::string>& args, DesktopOptions& out, std::string& error);
  static const char* Usage();
};

}  // namespace hush
