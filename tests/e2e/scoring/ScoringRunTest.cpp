// A short run of the real game scene through hush-sim: a knock-out and two
// broken noisy props at chosen hatred values, the totals, the best score and
// the order in which a success is announced.
#include <gtest/gtest.h>

#include "support/SimProcess.h"

namespace hush {
namespace {

class ScoringRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run = RunGameScenario("tests/e2e/scoring/short_run.json"); }
  static inline SimRun run;
};

TEST_F(ScoringRunTest, RunsCleanly) {
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
}

TEST_F(ScoringRunTest, EachSuccessPaysItsMultipliedWorth) {
  // A neighbour at hatred 0.7 is worth 241 in single precision; the radio a
  // second later, at about 0.875, is worth ceil(100 * 1.375) = 138; the boombox
  // at exactly 0.25 is worth 75.
  EXPECT_EQ(run.DumpAt("@/Hub:ScoreService.Total", 0.5), 241);
  EXPECT_EQ(run.DumpAt("@/HUD/Score:Text.text", 0.5), "SCORE: 241");
  EXPECT_EQ(run.DumpAt("@/HUD/ScorePopup:Text.text", 0.5), " + 241");
  EXPECT_EQ(run.DumpAt("@/HUD/Hatred:HatredMeter.Value", 0.5), 1.0);
  EXPECT_EQ(run.DumpAt("@/Hub:ScoreService.Total", 1.0), 241 + 138);
  EXPECT_EQ(run.DumpAt("@/Hub:ScoreService.Total", 6.0), 241 + 138 + 75);
}

TEST_F(ScoringRunTest, QuickSuccessesMakeACombo) {
  // The meter was set above empty before the knock-out, so that already counts 2.
  EXPECT_EQ(run.DumpAt("@/HUD/ComboPopup:Text.text", 0.5), " Combo X2");
  EXPECT_EQ(run.DumpAt("@/HUD/ComboPopup:Text.text", 1.0), " Combo X3");
  EXPECT_EQ(run.DumpAt("@/HUD/ScoreHud:ComboUIController.ComboCount", 1.0), 3);
  EXPECT_EQ(run.DumpAt("@/HUD/ScoreHud:ComboUIController.ComboCount", 6.0), 1) << "the meter emptied";
}

TEST_F(ScoringRunTest, BrokenNoisePropsFallSilentAndCount) {
  EXPECT_EQ(run.DumpAt("@/Floor3/Radio/Noise.active", 1.0), false);
  EXPECT_EQ(run.DumpAt("@/Hub:GameController.eliminatedNoiseSourcesCount", 6.0), 2);
}

TEST_F(ScoringRunTest, TheBestScoreIsRaisedAtEverySuccessThatBeatsIt) {
  std::vector<std::string> written;
  for (const TraceLine& line : Lines(run.trace, "pref", "key", "Score")) written.push_back(line.j["value"]);
  EXPECT_EQ(written, (std::vector<std::string>{"241", "379", "454"}));
}

}  // namespace
}  // namespace hush
