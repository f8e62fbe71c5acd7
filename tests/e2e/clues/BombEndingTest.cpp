// The annihilation ending through hush-sim on the game scene: the tool, the
// cap, both keys, the panel, the start button, and the countdown to the end
// screen, 14.1 s of real time while the game runs slowed down and then paused
// under the pause menu; resuming behind the end screen does not restart time.
#include <gtest/gtest.h>

#include "support/SimProcess.h"

namespace hush {
namespace {

constexpr const char* PANEL = "@/HUD/BombPanel.active";

class BombEndingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run = RunGameScenario("tests/e2e/clues/bomb_ending.json", {"--seconds", "25"}); }
  // Every dump of `ref`, in the order the scenario took them (game time stands still at the end).
  static std::vector<TraceLine> Dumps(const std::string& ref) { return Lines(run.trace, "dump", "ref", ref); }
  static inline SimRun run;
};

TEST_F(BombEndingTest, RunsCleanly) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
}

TEST_F(BombEndingTest, TheToolOpensTheCapAndBothKeysCount) {
  EXPECT_EQ(run.DumpAt("@/Player/CameraPivot/MainCamera/Weapons:PlayerWeapons.currentWeapon", 1.0), 18);
  EXPECT_EQ(run.DumpAt("@/Floor4/Flat3/Bomb/BombCap.active", 1.3), false);
  EXPECT_EQ(run.DumpAt("@/Floor4/Flat3/Bomb:AtomicBomb.keyCounter", 1.7), 2);
}

TEST_F(BombEndingTest, ThePanelStaysOpenWhileTheKeysTurnThenTheButtonLights) {
  const auto panel = Dumps(PANEL);
  ASSERT_EQ(panel.size(), 4u);
  EXPECT_EQ(panel[0].j["value"], true) << "opened";
  EXPECT_EQ(panel[1].j["value"], true) << "closing refused while the keys turn";
  EXPECT_EQ(run.DumpAt("@/HUD/BombPanel/Frame/BtnOn.active", 3.5), true);
  EXPECT_EQ(run.DumpAt("@/Floor4/Flat3/Bomb:AtomicBomb.armed", 3.5), true);
  EXPECT_EQ(panel[2].j["value"], false) << "the start button closes it for good";
  EXPECT_EQ(panel[3].j["value"], false) << "using the bomb in the countdown does nothing";
}

TEST_F(BombEndingTest, TheBoomAchievementComesAtOnceAndTheEndingOnce) {
  const auto boom = Lines(run.trace, "analytics", "name", "Get Ach Annihilation");
  ASSERT_EQ(boom.size(), 1u) << run.output;
  EXPECT_NEAR(boom[0].t(), 4.0, 0.02);
  EXPECT_EQ(Lines(run.trace, "analytics", "name", "Annihilation GameOver").size(), 1u);
  EXPECT_EQ(Lines(run.trace, "sound", "clip", "explosion").size(), 1u);
  EXPECT_EQ(Lines(run.trace, "sound", "clip", "countdown_beep").size(), 1u) << "a second press starts nothing";
}

// Sampled at real seconds 10.4/10.6, 11.0/11.2 and 14.0/14.2 after the press.
TEST_F(BombEndingTest, ExplosionFlashAndEndScreenFollowInRealTime) {
  const std::pair<const char*, const char*> steps[] = {
      {"@/Floor4/Flat3/Room.active", "the explosion takes the bomb's flat"},
      {"@/BombFlash.active", "the white flash"},
      {"@/EndScreen.active", "the end screen"}};
  for (const auto& [ref, what] : steps) {
    SCOPED_TRACE(what);
    const auto dumps = Dumps(ref);
    ASSERT_GE(dumps.size(), 2u);
    const bool before = dumps[0].j["value"], after = dumps[1].j["value"];
    EXPECT_NE(before, after) << "changes between its two samples";
  }
  // The game ran slowed and then paused: far less game time than real time passed.
  const auto end = Dumps("@/EndScreen.active");
  EXPECT_LT(end[1].t(), 4.0 + 14.1 - 3.0);
  EXPECT_EQ(run.DumpAt("@/EndScreen/Message:Text.text", 0),
            "all noise sources eliminated,\nI can sleep sweetly !!! (Forever)");
}

TEST_F(BombEndingTest, ResumingBehindTheEndScreenDoesNotRestartTime) {
  const auto end = Dumps("@/EndScreen.active");
  ASSERT_EQ(end.size(), 4u);
  for (size_t i = 1; i < end.size(); ++i) {
    EXPECT_EQ(end[i].j["value"], true);
    EXPECT_DOUBLE_EQ(end[i].t(), end[1].t()) << "game time stood still, sample " << i;
  }
}

}  // namespace
}  // namespace hush
