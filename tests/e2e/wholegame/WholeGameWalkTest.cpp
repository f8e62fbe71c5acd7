// The whole game played in the real building, from the start on floor 3 to
// bed, by walking: every noise source silenced by a road the building offers
// (breaking, feeding, yelling, a knock-out, the valve, the music's drums,
// the telephone), the senior's key at the tenth, the roof by the ladder and
// back, and the end screen with the score. A wall, a shut door or a missing stair stops a walk,
// and the run then warns, so a building that cannot be finished fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "support/SimProcess.h"

namespace hush {
namespace {

constexpr const char* SCENARIO = "tests/e2e/wholegame/walk_whole_game.json";
constexpr const char* COUNT = "@/Hub:GameController.eliminatedNoiseSourcesCount";

class WholeGameWalkTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run = RunGameScenario(SCENARIO);
    std::ifstream file(SourceDir() / SCENARIO);
    steps = nlohmann::json::parse(file);
  }
  static std::vector<int> Counts() {
    std::vector<int> counts;
    for (const TraceLine& line : Lines(run.trace, "dump", "ref", COUNT)) counts.push_back(line.j["value"]);
    return counts;
  }
  static nlohmann::json Last(const std::string& ref) {
    const auto dumps = Lines(run.trace, "dump", "ref", ref);
    return dumps.empty() ? nlohmann::json() : dumps.back().j["value"];
  }
  static inline SimRun run;
  static inline nlohmann::json steps;
};

TEST_F(WholeGameWalkTest, EveryWalkArrivesAndTheRunIsClean) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
  EXPECT_TRUE(Lines(run.trace, "warn").empty()) << "a blocked walk or a step whose time never came";
  int walks = 0;
  for (const auto& step : steps) walks += step["do"] == "walk";
  // The last walk ends in the bed's volume: the world stands still before its goal.
  EXPECT_EQ(static_cast<int>(Lines(run.trace, "walk").size()), walks - 1);
}

// What a player does; "press" only on a panel of the screen (the telephone's).
TEST_F(WholeGameWalkTest, ThePlayerOnlyWalksLooksUsesAndPressesKeysOrScreenButtons) {
  const std::set<std::string> playerActions{"walk", "look", "use", "hold", "release", "dump", "press"};
  for (const auto& step : steps) {
    EXPECT_TRUE(playerActions.contains(step["do"].get<std::string>())) << step.dump();
    if (step["do"] == "press") {
      EXPECT_TRUE(step["ref"].get<std::string>().starts_with("@/HUD/")) << step.dump();
    }
  }
}

// One road after another, each adding the sources it silenced, the key at the
// tenth, and the way out opening with the last, not before.
TEST_F(WholeGameWalkTest, EachRoadCountsWhatItSilencedAndTheWayOutOpensWithTheLast) {
  // radio, dogs fed, speaker, party, clock, builder, drill (the tenth), TV, music, valve,
  // boombox, the phone, antenna; read again at the end
  const std::vector<int> expected{0, 1, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16};  // read again at the end
  EXPECT_EQ(Counts(), expected);
  EXPECT_EQ(Last("@/Hub:GameController.allNoiseSourcesCount"), 16) << "a new source? silence it on this walk too";
  EXPECT_EQ(Last("@/HUD/KeyIcon1.active"), true) << "the senior's key taken after the tenth";
  EXPECT_EQ(Last("@/GameOverZone.active"), true);
}

TEST_F(WholeGameWalkTest, TheEndShowsTheScoreOnceAndStoresItAsTheBest) {
  const int total = Last("@/Hub:ScoreService.Total");
  EXPECT_GT(total, 0);
  EXPECT_EQ(Last("@/EndScreen.active"), true);
  EXPECT_EQ(Last("@/EndScreen/FinalScore:Text.text"), "YOUR SCORE: " + std::to_string(total));
  EXPECT_EQ(Lines(run.trace, "analytics", "name", "Congratulations GameOver").size(), 1u);
  const auto best = Lines(run.trace, "pref", "key", "Score");
  ASSERT_FALSE(best.empty());
  EXPECT_EQ(best.back().j["value"], std::to_string(total));
}

TEST_F(WholeGameWalkTest, TheCatAndBothDogsAreCalmedOnTheWay) {
  EXPECT_EQ(Last("@/Hub:GameController.calmedNeighborsCount"), 3);
  EXPECT_EQ(Last("@/HUD/Neighbors:Text.text"), "3/3 neighbors are calmed down");
}

}  // namespace
}  // namespace hush
