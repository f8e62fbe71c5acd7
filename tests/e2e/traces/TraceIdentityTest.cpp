// Every scenario of the end-to-end tests, and the headless demo, traced twice
// on the real building: once with the quick trigger pass, which keeps last
// step's overlaps for what did not move, and once with the exhaustive one,
// which tests every trigger against everything each step. The traces must
// match byte for byte, or the quick pass missed something.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/SimProcess.h"

namespace hush {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Scenarios() {
  std::vector<std::string> found{"assets/scenes/game_demo.json"};
  for (const auto& folder : fs::directory_iterator(SourceDir() / "tests/e2e"))
    if (folder.is_directory())
      for (const auto& file : fs::directory_iterator(folder.path()))
        if (file.path().extension() == ".json") found.push_back(fs::relative(file.path(), SourceDir()).string());
  std::sort(found.begin(), found.end());
  return found;
}

TEST(TraceIdentityTest, TheQuickTriggerPassTracesEveryScenarioAsTheExhaustiveOneDoes) {
  const std::vector<std::string> scenarios = Scenarios();
  ASSERT_GE(scenarios.size(), 5u);
  for (const std::string& scenario : scenarios) {
    const SimRun quick = RunGameScenario(scenario);
    const SimRun exhaustive = RunGameScenario(scenario, {"--exhaustive-physics"});
    // 1 is a finished run with a failed step: a scenario written for another
    // scene (the shell's flow starts at the splash) still traces the building.
    ASSERT_TRUE(quick.exitCode == 0 || quick.exitCode == 1) << scenario << "\n" << quick.output;
    EXPECT_EQ(quick.exitCode, exhaustive.exitCode) << scenario;
    EXPECT_GT(quick.trace.size(), 3u) << scenario;
    EXPECT_EQ(quick.output, exhaustive.output) << scenario;
  }
}

}  // namespace
}  // namespace hush
