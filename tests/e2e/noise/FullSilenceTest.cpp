// The whole building silenced through hush-sim, every road mixed: broken
// props, the music's drums, the valve, yells in three rooms (one of them with
// a source already broken, one with a dog already knocked out), the key from
// the senior at the tenth count, the matrix telephone, the ladder and the roof. Each source counts
// once, so the way out opens exactly with the last one and not before.
#include <gtest/gtest.h>

#include "support/SimProcess.h"

namespace hush {
namespace {

class FullSilenceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run = RunGameScenario("tests/e2e/noise/full_silence.json"); }
  static nlohmann::json Count(double t) { return run.DumpAt("@/Hub:GameController.eliminatedNoiseSourcesCount", t); }
  static inline SimRun run;
};

TEST_F(FullSilenceTest, RunsCleanly) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
  EXPECT_TRUE(Lines(run.trace, "warn").empty()) << run.output;
}

TEST_F(FullSilenceTest, EachRoadAddsOnlyWhatItSilencedFirst) {
  const int total = run.DumpAt("@/Hub:GameController.allNoiseSourcesCount", 0.5);
  EXPECT_EQ(total, 16) << "a new countable source? silence it in this run too";
  const std::vector<std::pair<double, int>> after = {{0.5, 0},   {1.6, 5},  // five noisy props broken
                                                     {2.6, 6},              // the music, at its fifth drum
                                                     {5.3, 7},              // the valve
                                                     {6.0, 10},             // the party: its stereo and two dancers
                                                     {6.6, 11},             // the drill broken...
                                                     {9.5, 12},    // ...so the renovation's yell adds the builder alone
                                                     {10.1, 13},   // one dog knocked out...
                                                     {13.5, 14},   // ...so the dogs' yell adds the other alone
                                                     {19.2, 15},   // the matrix room's telephone
                                                     {19.6, 16}};  // the aerial on the roof
  for (const auto& [t, count] : after) EXPECT_EQ(Count(t), count) << "at " << t;
}

TEST_F(FullSilenceTest, TheKeyComesAtTheTenthAndTheWayOutOpensWithTheLast) {
  EXPECT_EQ(run.DumpAt("@/Floor3/Flat2/Senior/KeyHand/Key.active", 6.0), true);
  EXPECT_EQ(run.DumpAt("@/GameOverZone.active", 13.5), false) << "one source still noisy";
  EXPECT_GT(run.DumpAt("@/Player.position", 19.0)[1].get<double>(), 17.4) << "climbed with the key";
  EXPECT_EQ(run.DumpAt("@/GameOverZone.active", 19.6), true);
  EXPECT_EQ(Lines(run.trace, "analytics", "name", "Congratulations GameOver").size(), 1u);
}

}  // namespace
}  // namespace hush
