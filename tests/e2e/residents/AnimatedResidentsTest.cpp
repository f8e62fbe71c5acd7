// The real hush-sim on the game scene: the dancer strolls the navigation mesh
// of the building, the killer stays blind through his wall and hunts a second
// after the player has seen him, the bicycle trick, the levitating body.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/SimProcess.h"

namespace hush {
namespace {

constexpr const char* DANCER = "@/Floor2/Flat3/Dancer";
constexpr const char* KILLER = "@/Floor5/Flat1/Killer";
constexpr const char* BODY = "@/Floor1/Flat2/Levitating";
// Height of the dancer's floor, against which her feet are measured.
constexpr float FLOOR2 = 3.5f;

// A single 41-second run feeds the simulator tests below, which sample its trace either at one
// moment, through At, or as a whole series, through All. The residents act one after another in
// the same scenario: the killer from about 2 s, the bicycle by 7.3 s and the floating body from 8
// s, while the dancer is followed throughout. The texture test at the end uses no fixture and no
// simulator run.
class AnimatedResidentsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run = RunGameScenario("tests/e2e/residents/residents_scenario.json", {"--seconds", "41"});
  }
  static nlohmann::json At(const std::string& ref, double t) { return run.DumpAt(ref, t); }
  // Collects each dumped value of one reference in trace order, so for the dancer the index
  // doubles as the time in seconds.
  static std::vector<nlohmann::json> All(const std::string& ref) {
    std::vector<nlohmann::json> values;
    for (const TraceLine& line : Lines(run.trace, "dump", "ref", ref)) values.push_back(line.j["value"]);
    return values;
  }

  static inline SimRun run;
};

TEST_F(AnimatedResidentsTest, RunsCleanly) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
  // Warnings from elsewhere in the scene are let through; only those whose text names one of these
  // residents or the navigation fail the test.
  for (const TraceLine& line : Lines(run.trace, "warn"))
    for (const char* mine : {"navigation", "Washer", "Dancer", "Killer", "Watcher", "Levitating", "Bicycle"})
      EXPECT_EQ(line.j.value("text", "").find(mine), std::string::npos) << line.raw;
}

// Her flat spans x -16..0 and z -8..-1.5; the sofa stands at x -8.6..-7.4, z -7.25..-4.65.
TEST_F(AnimatedResidentsTest, TheDancerStrollsTheMeshRoundTheSofaFromPointToPoint) {
  const auto places = All(std::string(DANCER) + ".position");
  // One sample a second over the 41-second run. The messages below rely on this when they give the
  // index as seconds.
  ASSERT_EQ(places.size(), 41u);
  float travelled = 0;
  for (size_t i = 0; i < places.size(); ++i) {
    const float x = places[i][0], z = places[i][2];
    EXPECT_TRUE(x > -16 && x < 0 && z > -8 && z < -1.5f) << "left her flat at " << i << " s";
    EXPECT_FALSE(x > -8.6f && x < -7.4f && z > -7.25f && z < -4.65f) << "walked through the sofa at " << i << " s";
    // Adds the straight line between neighbouring samples, which cuts corners and so never
    // overstates the walk. The first sample has no predecessor.
    if (i > 0) travelled += std::hypot(x - float(places[i - 1][0]), z - float(places[i - 1][2]));
  }
  // 0.9 m/s for 40 s would be 36 m at most, so 25 leaves room for turning and for the cut corners.
  EXPECT_GT(travelled, 25) << "0.9 m/s for 40 s, less the turns";
  std::vector<int> visited;
  // Runs of the same waypoint are folded into one entry: 0, 0, 1, 1, 2 becomes 0, 1, 2. The list
  // then shows the order of the targets and not how long each one lasted.
  for (const auto& w : All(std::string(DANCER) + ":NavMeshAgent.waypoint"))
    if (visited.empty() || visited.back() != w.get<int>()) visited.push_back(w.get<int>());
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1})) << "each point reached in turn, then round again";
  // Her step sinks the figure and the correction lifts it: the feet stay near the floor.
  for (const auto& p : All(std::string(DANCER) + "/Figure.position")) {
    // With the floor at 3.5 the feet may lie between 3.49 and 3.63.
    EXPECT_GE(float(p[1]), FLOOR2 - 0.01f);
    EXPECT_LE(float(p[1]), FLOOR2 + 0.13f);
  }
}

TEST_F(AnimatedResidentsTest, TheKillerIsBlindThroughHisWallAndHuntsASecondAfterBeingSeen) {
  EXPECT_EQ(At(std::string(KILLER) + ":KillerAttack.seen", 2.0), false) << "the camera faces him, the wall hides him";
  EXPECT_EQ(At(std::string(KILLER) + ":NpcBrain.wait", 2.0), false);
  // Seen at 2.1 plus one second gives 3.1, so the samples at 2.9 and 3.3 lie on either side of the
  // moment the hunt begins.
  EXPECT_EQ(At(std::string(KILLER) + ":NpcBrain.wait", 2.9), false) << "seen at 2.1: not yet";
  EXPECT_EQ(At(std::string(KILLER) + ":NpcBrain.wait", 3.3), true);
  EXPECT_EQ(At(std::string(KILLER) + ":NpcBrain.seesTarget", 4.5), true);
  const float before = At(std::string(KILLER) + ".position", 2.0)[0];
  const float after = At(std::string(KILLER) + ".position", 4.5)[0];
  // West is towards smaller x, so coming for the player lowers his x, here by more than 2 in the
  // 2.5 s between the samples.
  EXPECT_LT(after, before - 2) << "he comes for the player, who stands to the west";
  EXPECT_EQ(At(std::string(KILLER) + ":Animator.state", 2.0), "Idle");
  EXPECT_EQ(At(std::string(KILLER) + ":Animator.state", 4.5), "Walk") << "and walks like it";
}

TEST_F(AnimatedResidentsTest, TheBicycleGoesOnceThePlayerHasSeenItAndPassed) {
  // The bicycle must survive the first pass; without this check one that vanished on any pass
  // would satisfy the next line too.
  EXPECT_EQ(At("@/Floor4/Bicycle.active", 6.3), true) << "not seen yet: passing does nothing";
  EXPECT_EQ(At("@/Floor4/Bicycle.active", 7.3), false);
}

TEST_F(AnimatedResidentsTest, TheFourthBlowOnTheFloatingBodyIsTheHauntingsNotThePlayers) {
  const float height = At(std::string(BODY) + ".position", 8.0)[1];
  EXPECT_TRUE(height > 0.85f && height < 1.75f) << "floating between its ends";
  EXPECT_EQ(At(std::string(BODY) + ":HealthComponent.isDead", 10.1), false) << "three blows";
  EXPECT_EQ(At(std::string(BODY) + ":HealthComponent.isDead", 10.6), true) << "the fourth";
  // Read after the death at 10.6, so the flag describes a finished kill: the body is dead, yet the
  // player gets no credit for it.
  EXPECT_EQ(At(std::string(BODY) + ":HealthComponent.killedByPlayer", 11.0), false);
  EXPECT_EQ(At(std::string(BODY) + ":Levitation.signals", 11.0), 4);
}

// Reads a whole file unchanged; binary mode keeps the platform from translating line ends inside
// the image.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MatrixTextureTest, CommittedTextureMatchesItsGenerator) {
  // The process id in the name keeps test processes running at the same time from writing over
  // each other's picture.
  const auto fresh = std::filesystem::temp_directory_path() / ("matrix-" + std::to_string(::getpid()) + ".png");
  const std::string command =
      "python3 " + (SourceDir() / "tools/textures/make_matrix.py").string() + " " + fresh.string();
  // If the generator fails there is nothing to compare, so the test stops here. It needs python3
  // on the path.
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(Bytes(fresh), Bytes(SourceDir() / "assets/textures/matrix.png"))
      << "run python3 tools/textures/make_matrix.py and commit assets/textures/matrix.png";
  std::filesystem::remove(fresh);
}

}  // namespace
}  // namespace hush
