// The whole game played in the real building, from the start on floor 3 to
// bed, by walking: every noise source silenced by a road the building offers
// (breaking, feeding, yelling, a knock-out, the valve, the music's drums,
// the telephone), the senior's key at the tenth, the roof by the ladder and
// back, and the end screen with the score. A wall, a shut door or a missing stair stops a walk,
// and the run then warns, so a building that cannot be finished fails here.
// The second walk ends the game the other way, by the bomb.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>

#include "support/SimProcess.h"

namespace hush {
namespace {

constexpr const char* SCENARIO = "tests/e2e/wholegame/walk_whole_game.json";
constexpr const char* COUNT = "@/Hub:GameController.eliminatedNoiseSourcesCount";

// A scripted game: its run and its steps.
struct Game {
  explicit Game(const std::string& scenario) : run(RunGameScenario(scenario)) {
    std::ifstream file(SourceDir() / scenario);
    steps = nlohmann::json::parse(file);
  }
  nlohmann::json Last(const std::string& ref) const {
    const auto dumps = Lines(run.trace, "dump", "ref", ref);
    return dumps.empty() ? nlohmann::json() : dumps.back().j["value"];
  }
  SimRun run;
  nlohmann::json steps;
};

// Every walk arrives (a blocked one warns), nothing fails, and the player only
// walks, looks, uses, presses keys or the buttons of a panel on the screen.
void ExpectAPlayersCleanGame(const Game& game) {
  ASSERT_EQ(game.run.exitCode, 0) << game.run.output;
  EXPECT_TRUE(Lines(game.run.trace, "error").empty()) << game.run.output;
  EXPECT_TRUE(Lines(game.run.trace, "warn").empty()) << "a blocked walk or a step whose time never came";
  const std::set<std::string> playerActions{"walk", "look", "use", "hold", "release", "dump", "press"};
  for (const auto& step : game.steps) {
    EXPECT_TRUE(playerActions.contains(step["do"].get<std::string>())) << step.dump();
    if (step["do"] == "press") {
      EXPECT_TRUE(step["ref"].get<std::string>().starts_with("@/HUD/")) << step.dump();
    }
  }
}

class WholeGameWalkTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { game = std::make_unique<Game>(SCENARIO); }
  static void TearDownTestSuite() { game.reset(); }
  static std::vector<int> Counts() {
    std::vector<int> counts;
    for (const TraceLine& line : Lines(game->run.trace, "dump", "ref", COUNT)) counts.push_back(line.j["value"]);
    return counts;
  }
  static nlohmann::json Last(const std::string& ref) { return game->Last(ref); }
  static inline std::unique_ptr<Game> game;
};

TEST_F(WholeGameWalkTest, EveryWalkArrivesAndTheRunIsAPlayers) {
  ExpectAPlayersCleanGame(*game);
  int walks = 0;
  for (const auto& step : game->steps) walks += step["do"] == "walk";
  // The last walk ends in the bed's volume: the world stands still before its goal.
  EXPECT_EQ(static_cast<int>(Lines(game->run.trace, "walk").size()), walks - 1);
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
  EXPECT_EQ(Last("@/Floor3/Soundscape/Music:AudioSource.isPlaying"), false) << "the building sleeps";
}

TEST_F(WholeGameWalkTest, TheEndShowsTheScoreOnceAndStoresItAsTheBest) {
  const int total = Last("@/Hub:ScoreService.Total");
  EXPECT_GT(total, 0);
  EXPECT_EQ(Last("@/EndScreen.active"), true);
  EXPECT_EQ(Last("@/EndScreen/FinalScore:Text.text"), "YOUR SCORE: " + std::to_string(total));
  EXPECT_EQ(Lines(game->run.trace, "analytics", "name", "Congratulations GameOver").size(), 1u);
  const auto best = Lines(game->run.trace, "pref", "key", "Score");
  ASSERT_FALSE(best.empty());
  EXPECT_EQ(best.back().j["value"], std::to_string(total));
}

TEST_F(WholeGameWalkTest, TheCatAndBothDogsAreCalmedOnTheWay) {
  EXPECT_EQ(Last("@/Hub:GameController.calmedNeighborsCount"), 3);
  EXPECT_EQ(Last("@/HUD/Neighbors:Text.text"), "3/3 neighbors are calmed down");
}

// The other ending: ten sources for the senior's key (it also opens the
// bomb's flat), the tool from her floor, a key from each of two flats, the
// cap, the two keys turned on the bomb's panel and its start button.
TEST(WholeGameBombTest, TheBombEndsTheGameWithItsOwnMessage) {
  const Game game("tests/e2e/wholegame/walk_to_the_bomb.json");
  ExpectAPlayersCleanGame(game);
  EXPECT_EQ(game.Last("@/Floor4/Flat3/Bomb:AtomicBomb.keyCounter"), 2);
  EXPECT_EQ(game.Last("@/Floor4/Flat3/Bomb:AtomicBomb.armed"), true);
  EXPECT_EQ(game.Last("@/EndScreen.active"), true);
  EXPECT_EQ(game.Last("@/EndScreen/Message:Text.text"),
            "all noise sources eliminated,\nI can sleep sweetly !!! (Forever)");
  const int total = game.Last("@/Hub:ScoreService.Total");
  EXPECT_EQ(game.Last("@/EndScreen/FinalScore:Text.text"), "YOUR SCORE: " + std::to_string(total));
  EXPECT_TRUE(Lines(game.run.trace, "analytics", "name", "Congratulations GameOver").empty()) << "not walked to bed";
}

// The walk step is what makes these games proof: a wall stops it and says so;
// the look step turns the view onto its target.
TEST(WalkStepTest, AWallStopsAWalkWithAWarningAndALookTurnsTheView) {
  const Game game("tests/e2e/wholegame/walk_into_a_wall.json");
  const auto warnings = Lines(game.run.trace, "warn");
  ASSERT_EQ(warnings.size(), 1u) << game.run.output;
  EXPECT_NE(warnings[0].j["text"].get<std::string>().find("the way is blocked"), std::string::npos);
  EXPECT_TRUE(Lines(game.run.trace, "walk").empty());
  const nlohmann::json at = game.Last("@/Player.position");
  EXPECT_LT(at[2].get<double>(), 1.5) << "still in the corridor";
  // The radio is east and a little south of the stuck player, below the eyes.
  EXPECT_GT(game.Last("@/Player/CameraPivot:PlayerCamera.pitch").get<double>(), 5);
  const double yaw = game.Last("@/Player/CameraPivot:PlayerCamera.yaw");
  EXPECT_GT(yaw, 90);
  EXPECT_LT(yaw, 120);
}

}  // namespace
}  // namespace hush
