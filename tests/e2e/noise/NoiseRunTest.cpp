// The real building through hush-sim: the music beaten silent at its drum kit
// (louder in its doorway first), a yell in the party flat, the bathroom valve
// shut, and the ladder climbed to the roof once the key is in hand; the hub's
// count after each step, each source counted once; then the small devices.
#include <gtest/gtest.h>

#include <fstream>

#include "support/SimProcess.h"

namespace hush {
namespace {

// One simulator run, made before the first test, serves the whole suite: the tests only read what
// its trace recorded, so they can run in any order. Their times all belong to that one scenario,
// and moving a step there can upset several tests at once. The hub's count is cumulative, so each
// test builds on the steps before it: 1 after the music, 4 after the party, 5 after the valve, 6
// after the aerial and 8 after the dogs.
class NoiseRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run = RunGameScenario("tests/e2e/noise/noise_run.json"); }
  static nlohmann::json Count(double t) { return run.DumpAt("@/Hub:GameController.eliminatedNoiseSourcesCount", t); }
  static inline SimRun run;
};

TEST_F(NoiseRunTest, RunsCleanly) {
  // A failed run ends the test here, with the program's output as the message, before its trace is
  // looked at.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
  EXPECT_TRUE(Lines(run.trace, "warn").empty()) << run.output;
}

// Counts the NoiseSource components anywhere in a scene file's object tree.
int Markers(const nlohmann::json& objects) {
  int n = 0;
  for (const nlohmann::json& o : objects) {
    // Objects without components or children fall back to an empty array, which adds nothing and
    // ends the recursion at the leaves. The comparison adds 1 for a match and 0 otherwise.
    for (const nlohmann::json& c : o.value("components", nlohmann::json::array()))
      n += c.value("type", "") == "NoiseSource";
    n += Markers(o.value("children", nlohmann::json::array()));
  }
  return n;
}

TEST_F(NoiseRunTest, TheTotalIsTheNumberOfMarkedSources) {
  std::ifstream file(SourceDir() / "assets/scenes/game.json");
  const nlohmann::json scene = nlohmann::json::parse(file);
  EXPECT_EQ(Count(0.5), 0);
  // The expected total is read from the scene file itself, so adding a marked source needs no
  // change here.
  EXPECT_EQ(run.DumpAt("@/Hub:GameController.allNoiseSourcesCount", 0.5), Markers(scene["objects"]));
  // A lower bound, because the equality above would also hold if the markers vanished from the
  // scene and the hub counted none.
  EXPECT_GE(Markers(scene["objects"]), 13);
}

TEST_F(NoiseRunTest, TheMusicSwellsInItsDoorwayAndStopsAtTheFifthDrum) {
  // The volume in the doorway is compared with the one at the start, so the music's base volume
  // can be changed without touching this test.
  EXPECT_DOUBLE_EQ(run.DumpAt("@/Floor1/MusicRoom/Music:AudioSource.volume", 2.5).get<double>(),
                   2 * run.DumpAt("@/Floor1/MusicRoom/Music:AudioSource.volume", 0.5).get<double>());
  // The samples at 3.3 and 3.5 bracket the fifth drum: still playing after four, silent after
  // five.
  EXPECT_EQ(run.DumpAt("@/Floor1/MusicRoom/Music:AudioSource.isPlaying", 3.3), true) << "four drums";
  EXPECT_EQ(run.DumpAt("@/Floor1/MusicRoom/Music:AudioSource.isPlaying", 3.5), false);
  EXPECT_EQ(Count(3.5), 1);
  EXPECT_EQ(Count(3.7), 1) << "a sixth drum counts nothing";
}

TEST_F(NoiseRunTest, AYellInThePartyCalmsItAndCountsItsSourcesOnce) {
  EXPECT_EQ(run.DumpAt("@/Floor4/Party/Stereo/Speaker:AudioSource.isPlaying", 4.5), false);
  EXPECT_EQ(run.DumpAt("@/Floor4/Party/Confetti.active", 4.5), false);
  // The music's 1 plus three sources here makes 4.
  EXPECT_EQ(Count(4.5), 4) << "the stereo and the two dancers";
  EXPECT_EQ(Count(4.7), 4) << "a dancer knocked out after the yell is not counted again";
  const auto shouts = Lines(run.trace, "sound", "object", "Player/Voice");
  // The size is asserted first because the next line indexes the list. The trace covers the whole
  // run, so the later yell among the dogs is in it too.
  ASSERT_EQ(shouts.size(), 2u) << run.output << " (here and in the dogs' room)";
  EXPECT_NEAR(shouts[0].t(), 4.1, 0.05);
}

TEST_F(NoiseRunTest, TheValveShutsTheWaterAndCounts) {
  EXPECT_EQ(run.DumpAt("@/Floor1/Bathroom/Water.active", 6.0), true) << "still turning";
  EXPECT_EQ(run.DumpAt("@/Floor1/Bathroom/Water.active", 7.5), false);
  EXPECT_EQ(run.DumpAt("@/Floor1/Bathroom/Pipe:AudioSource.isPlaying", 7.5), false);
  // One more than the party's 4: the valve is a single source.
  EXPECT_EQ(Count(7.5), 5);
  EXPECT_EQ(run.DumpAt("@/HUD/Achievements:Achievements.washers", 7.6), true);
}

TEST_F(NoiseRunTest, TheLadderWaitsForTheKeyThenClimbsToTheRoof) {
  EXPECT_EQ(run.DumpAt("@/Floor5/Ladder/Steps:LadderUp.start", 8.4), false) << "no key yet";
  EXPECT_EQ(run.DumpAt("@/Floor5/Ladder/Hatch.active", 8.7), false) << "the hatch opened";
  EXPECT_EQ(run.DumpAt("@/Floor5/Ladder/Steps:LadderUp.start", 8.7), true);
  EXPECT_EQ(run.DumpAt("@/Floor5/Ladder/Steps:LadderUp.start", 13.0), false);
  EXPECT_EQ(run.DumpAt("@/Floor5/Ladder/Steps:LadderUp.stepCount", 13.0), 5);
  // One sound from the feet for each of the five steps counted above.
  EXPECT_EQ(Lines(run.trace, "sound", "object", "Floor5/Ladder/Feet").size(), 5u);
  const auto top = run.DumpAt("@/Player.position", 13.0), later = run.DumpAt("@/Player.position", 14.0);
  EXPECT_GT(top[1].get<double>(), 17.4) << "on the roof";
  // Height alone would also pass for a player caught in mid-fall, so a second sample one second
  // later must agree within 0.05.
  EXPECT_NEAR(later[1].get<double>(), top[1].get<double>(), 0.05) << "standing, not falling";
  EXPECT_EQ(Count(14.1), 6) << "the aerial up there";
}

TEST_F(NoiseRunTest, TheSmallDevicesAnswerAndCountNothing) {
  const auto groans = Lines(run.trace, "sound", "object", "Floor5/Doors/Flat2Bell");
  size_t groaned = 0;
  // Only lines with the groan's clip are counted, so another sound from the same bell does not
  // matter.
  for (const TraceLine& line : groans) groaned += line.j.value("clip", "") == "zombie_groan";
  EXPECT_EQ(groaned, 1u) << "two rings, one groan";
  EXPECT_EQ(run.DumpAt("@/HUD/Achievements:Achievements.weed", 15.3), false) << "two weeds of three";
  EXPECT_EQ(run.DumpAt("@/HUD/Achievements:Achievements.weed", 15.5), true);
  EXPECT_EQ(Lines(run.trace, "analytics", "name", "Notes Trigger Lullaby").size(), 1u);
  EXPECT_EQ(run.DumpAt("@/Floor2/Painting/Sparklers.active", 15.9), false);
  // Still the 6 reached on the roof, after the bell, the weeds, the notes and the painting.
  EXPECT_EQ(Count(16.4), 6);
}

TEST_F(NoiseRunTest, AYellInTheDogsRoomQuietsThemAndAKnockOutLaterCountsNoMore) {
  EXPECT_EQ(run.DumpAt("@/Floor4/Flat2/Dogs/Rex:AudioSource.isPlaying", 16.8), false);
  // Two more than the 6 before, and the next line checks that the later knock-out leaves it there.
  EXPECT_EQ(Count(16.8), 8) << "both dogs";
  EXPECT_EQ(Count(17.1), 8);
}

}  // namespace
}  // namespace hush
