// The app's flow through hush-sim from its first scene: the splash, the main
// menu, the loading scene, the building, the end screen back to the menu, and
// the death screen's Play again into a running game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/SimProcess.h"

namespace hush {
namespace {

namespace fs = std::filesystem;

// One run of the whole flow, started from the splash scene with its own data folder, is shared by
// the fixture's tests, which only read its trace. The generator test at the end stands apart from
// it and compares files.
class ShellFlowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A data folder for this process alone keeps the player's own preferences out of the run and
    // starts it without a saved best score.
    const fs::path data = fs::temp_directory_path() / ("hush-shell-" + std::to_string(::getpid()));
    fs::create_directories(data);
    run = RunSim({"--scene", (SourceDir() / "assets/scenes/splash.json").string(), "--scenario",
                  (SourceDir() / "tests/e2e/shell/flow.json").string(), "--data-dir", data.string(), "--seed", "1"});
    // The folder can go at once, because the tests work from the output and trace held in memory.
    fs::remove_all(data);
  }
  // Scene names in the order the trace announces them, repeats included.
  static std::vector<std::string> Scenes() {
    std::vector<std::string> names;
    for (const TraceLine& line : Lines(run.trace, "scene")) names.push_back(line.j["name"]);
    return names;
  }
  static inline SimRun run;
};

TEST_F(ShellFlowTest, RunsCleanly) {
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
}

TEST_F(ShellFlowTest, EveryChangePassesThroughTheLoadingScene) {
  // The splash leads straight to the menu; from there on, a loading entry stands between each
  // scene and the next.
  EXPECT_EQ(Scenes(), (std::vector<std::string>{"splash", "menu", "loading", "game", "loading", "menu", "loading",
                                                "game", "loading", "game"}));
}

TEST_F(ShellFlowTest, TheMenuShowsTheVersionAndTheBestScore) {
  EXPECT_EQ(run.DumpAt("@/Menu/Version:Text.text", 0), "0.9.0");
  // Zero, because the run began with a new data folder.
  EXPECT_EQ(run.DumpAt("@/Menu/BestScore:Text.text", 0), "0");
}

TEST_F(ShellFlowTest, BothEndScreensLeadOnAndTheNextGameRuns) {
  EXPECT_EQ(run.DumpAt("@/EndScreen.active", 0), true);
  EXPECT_EQ(run.DumpAt("@/DeathScreen.active", 0), true) << "the knocked-out player sees a way on";
  const auto positions = Lines(run.trace, "dump", "ref", "@/Player.position");
  // Exactly two samples are expected, and both are indexed below.
  ASSERT_EQ(positions.size(), 2u);
  // The player's x must grow by more than 1 between the samples, which it could not do if the game
  // were still frozen.
  EXPECT_GT(positions[1].j["value"][0].get<double>() - positions[0].j["value"][0].get<double>(), 1.0)
      << "Play again from a frozen screen starts a game that runs";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ShellScenes, CommittedScenesMatchTheirGenerator) {
  const fs::path fresh = fs::temp_directory_path() / ("hush-shell-scenes-" + std::to_string(::getpid()));
  fs::create_directories(fresh);
  const std::string command =
      "python3 " + (SourceDir() / "tools/make_shell_scenes.py").string() + " " + fresh.string() + " 2> /dev/null";
  // Stops before the comparison if the generator fails. Its error stream is discarded, so run it
  // by hand to see why.
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Each scene is compared as whole text, so even a change of spacing in the generator calls for
  // committing the scenes again.
  for (const char* name : {"splash.json", "menu.json", "loading.json"})
    EXPECT_EQ(ReadFile(fresh / name), ReadFile(SourceDir() / "assets/scenes" / name))
        << "run python3 tools/make_shell_scenes.py and commit assets/scenes/" << name;
  fs::remove_all(fresh);
}

}  // namespace
}  // namespace hush
