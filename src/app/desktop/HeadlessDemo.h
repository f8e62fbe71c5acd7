#pragma once
// HeadlessDemo: what hush does without a display: the building with its demo
// scenario through the headless runner, told on `out` as a readable account
// (DemoAccount), or as the runner's JSON-lines trace with --trace.
#include <ostream>

namespace hush {

struct DesktopOptions;

class HeadlessDemo {
 public:
  static constexpr const char* SCENE = "scenes/game.json";
  static constexpr const char* SCENARIO = "scenes/game_demo.json";

  // The runner's exit status.
  static int Run(const DesktopOptions& options, std::ostream& out);
};

}  // namespace hush
