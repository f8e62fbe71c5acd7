// The real hush-sim on the real building: the props that earn the bottles, the
// statue, the wall and the painter, the crime scene's door handle, rides chosen inside the lift to every
// floor, the pop-up and the panel's slots, and what a second game remembers.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/SimProcess.h"

namespace hush {
namespace {

constexpr const char* POPUP = "@/HUD/AchPopup.active";
constexpr const char* LIFTER_SLOT = "@/HUD/AchPanel/Slot3:Image.sprite";

std::vector<std::string> Named(const std::vector<TraceLine>& trace, const std::string& kind, const char* field) {
  std::vector<std::string> out;
  for (const TraceLine& line : Lines(trace, kind)) out.push_back(line.j[field].get<std::string>());
  return out;
}

std::vector<std::string> Achieved(const std::vector<TraceLine>& trace) {
  std::vector<std::string> out;
  for (const std::string& name : Named(trace, "analytics", "name"))
    if (name.rfind("Get Ach ", 0) == 0) out.push_back(name);
  return out;
}

class AchievementsRunTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(data); }

  SimRun Run(const std::string& scenario, float seconds) {
    SimRun run = RunSim({"--scene", (SourceDir() / "assets/scenes/game.json").string(), "--scenario",
                         (SourceDir() / "tests/e2e/achievements" / scenario).string(), "--data-dir", data.string(),
                         "--seed", "1", "--seconds", std::to_string(seconds)});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
    return run;
  }

  std::filesystem::path data = std::filesystem::temp_directory_path() / ("hush-e2e-ach-" + std::to_string(::getpid()));
};

TEST_F(AchievementsRunTest, TheBuildingsPropsAndTheLiftEarnTheirFeatsOnce) {
  const SimRun run = Run("sources_scenario.json", 46);
  EXPECT_EQ(Achieved(run.trace), (std::vector<std::string>{"Get Ach AlcoStop", "Get Ach Statue", "Get Ach Wall",
                                                           "Get Ach Painter", "Get Ach Crime", "Get Ach Lifter"}))
      << "the fifteenth bottle earns the alcostop; the easel broken twice counts once";
  std::vector<std::string> keys;
  for (const TraceLine& line : Lines(run.trace, "pref"))
    if (line.j["key"].get<std::string>().rfind("Ach", 0) == 0) keys.push_back(line.j["key"]);
  EXPECT_EQ(keys, (std::vector<std::string>{"AchAlco", "AchStatue", "AchWall", "AchBrush", "AchCrime", "AchLifter"}));
  EXPECT_EQ(Lines(run.trace, "analytics", "name", "Get Ach AlcoStop")[0].t(), 1.2)
      << "earned with the fifteenth bottle, not before";

  EXPECT_EQ(run.DumpAt(POPUP, 0.6), false);
  EXPECT_EQ(run.DumpAt(POPUP, 1.5), true) << "the icon pops up";
  EXPECT_EQ(run.DumpAt("@/HUD/AchPanel/Slot4:Image.sprite", 2.1), "textures/ach/alcostop.png")
      << "the statue's pop-up dropped the bottles' icon into its slot";

  // Four inside rides reach floors 1 to 4; the fifth, to floor 5, completes the set.
  EXPECT_EQ(run.DumpAt("@/HUD/Achievements:Achievements.lifter", 37), false);
  EXPECT_EQ(run.DumpAt("@/HUD/Achievements:Achievements.lifter", 42), true);
  EXPECT_EQ(run.DumpAt(LIFTER_SLOT, 42), "textures/ach/locked.png") << "still flying";
  EXPECT_EQ(run.DumpAt(LIFTER_SLOT, 45), "textures/ach/lifter.png") << "landed";
  EXPECT_EQ(run.DumpAt(POPUP, 45), false);

  // A tap on the earned slot shows its big picture; a tap on the picture closes it.
  EXPECT_EQ(run.DumpAt("@/HUD/AchBig.active", 42.5), true);
  EXPECT_EQ(run.DumpAt("@/HUD/AchBig:Image.sprite", 42.5), "textures/ach/lifter_big.png");
  EXPECT_EQ(run.DumpAt("@/HUD/AchBig.active", 45.5), false);
}

TEST_F(AchievementsRunTest, ASecondGameShowsWhatWasEarnedAndDoesNotEarnItAgain) {
  Run("sources_scenario.json", 3);
  const SimRun second = Run("second_game.json", 2);
  EXPECT_EQ(second.DumpAt("@/HUD/AchPanel/Slot0:Image.sprite", 0.5), "textures/ach/statue.png");
  EXPECT_EQ(second.DumpAt("@/HUD/AchPanel/Slot5:Image.sprite", 0.5), "textures/ach/locked.png");
  EXPECT_TRUE(Achieved(second.trace).empty());
  EXPECT_EQ(second.DumpAt(POPUP, 1), false);
}

}  // namespace
}  // namespace hush
