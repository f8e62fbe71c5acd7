// The real hush-sim on the game scene: a punch at the brawler on the starting
// floor. The fist goes out and comes back, the hit marker shows only once the
// blow has landed and goes again, and the brawler flashes for that moment.
#include <gtest/gtest.h>

#include "support/SimProcess.h"

namespace hush {
namespace {

constexpr const char* FIST = "@/Player/CameraPivot/MainCamera/Weapons/WeaponPivot/Fists/Model.position";
constexpr const char* MARKER = "@/HUD/HitMarker.active";
constexpr const char* BODY = "@/Brawler/Body:MeshRenderer.materials";

class PunchScenarioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run = RunGameScenario("tests/e2e/look/punch_scenario.json"); }
  static nlohmann::json At(const std::string& ref, double t) { return run.DumpAt(ref, t); }
  static double Emission(double t) { return At(BODY, t)[0]["emission"][0].get<double>(); }
  static inline SimRun run;
};

TEST_F(PunchScenarioTest, RunsCleanly) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
}

TEST_F(PunchScenarioTest, TheFistPunchesOutTowardsTheBrawlerAndComesBack) {
  const nlohmann::json rest = At(FIST, 0.9), out = At(FIST, 1.1), back = At(FIST, 1.5);
  ASSERT_TRUE(rest.is_array() && out.is_array() && back.is_array()) << run.output;
  EXPECT_GT(out[0].get<double>() - rest[0].get<double>(), 0.1) << "out along the view (+x)";
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i].get<double>(), rest[i].get<double>(), 1e-4) << i;
}

TEST_F(PunchScenarioTest, TheMarkerAndTheFlashShowOnlyOnceTheBlowHasLanded) {
  EXPECT_EQ(At(MARKER, 1.1), false) << "still swinging";
  EXPECT_EQ(At(MARKER, 1.2), true);
  EXPECT_LT(At("@/Brawler:HealthComponent.health", 1.2).get<double>(), 60) << "the blow landed";
  EXPECT_GT(Emission(1.2), 0.3) << "the brawler flashes";
  EXPECT_EQ(At(MARKER, 1.5), false);
  EXPECT_EQ(Emission(1.5), 0) << "and is back to his colour";
}

}  // namespace
}  // namespace hush
