#pragma once
// HeadlessDemo: what hush does without a display: the sample scene with its
// scenario through the headless runner, its trace on `out`.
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
