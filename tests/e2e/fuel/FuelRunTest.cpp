// A run of the real building through hush-sim with the time scale up: the
// tank drains to the warning and to empty, the player crawls, a fuel can fills
// it, and after a second drain-down a (simulated) advertisement does.
#include <gtest/gtest.h>

#include <cmath>

#include "support/SimProcess.h"

namespace hush {
namespace {

constexpr const char* FUEL = "@/FuelTicker:CarFuelTicker.Fuel01";
constexpr const char* WARN = "@/HUD/Fuel/WarnPanel.active";
constexpr const char* EMPTY = "@/HUD/Fuel/EmptyPanel.active";
constexpr const char* SPEED = "@/Player:PlayerWalker.moveSpeedMult";
constexpr const char* HIDDEN = "@/HUD/Fuel/RefuelNow.active";

class FuelRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run = RunGameScenario("tests/e2e/fuel/fuel_scenario.json", {"--seconds", "45"}); }

  // How far the player walked forward in the two seconds from t.
  static double Walked(double t) {
    const nlohmann::json from = run.DumpAt("@/Player.position", t), to = run.DumpAt("@/Player.position", t + 2);
    return std::hypot(to[0].get<double>() - from[0].get<double>(), to[2].get<double>() - from[2].get<double>());
  }

  static inline SimRun run;
};

TEST_F(FuelRunTest, RunsCleanly) {
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
}

TEST_F(FuelRunTest, TheTankDrainsToTheWarningAndThenToEmpty) {
  EXPECT_NEAR(run.DumpAt(FUEL, 140).get<double>(), 40.0 / 180, 1e-3);
  EXPECT_EQ(run.DumpAt(WARN, 140), false);
  EXPECT_EQ(run.DumpAt(WARN, 155), true);
  EXPECT_EQ(run.DumpAt("@/HUD/Fuel/WarnPanel/Seconds:Text.text", 155), "30");
  EXPECT_EQ(run.DumpAt("@/HUD/Fuel/Gauge/Fill:Image.color", 155), (nlohmann::json{0.95, 0.2, 0.2, 1.0}));
  EXPECT_EQ(run.DumpAt(EMPTY, 185), true);
  EXPECT_EQ(run.DumpAt(WARN, 185), false) << "the empty panel replaces the warning";
  EXPECT_EQ(run.DumpAt("@/HUD/Fuel/EmptyPanel/Countdown:Text.text", 185), "Auto-feed in 05:00");
}

TEST_F(FuelRunTest, AnEmptyTankCrawlsAtFivePercentWithItsControlsHidden) {
  EXPECT_EQ(run.DumpAt(SPEED, 185), 0.05);
  EXPECT_EQ(run.DumpAt(HIDDEN, 185), false);
  const double crawl = Walked(185.5), walk = Walked(189.5);
  EXPECT_NEAR(walk, 8.0, 0.2) << "two seconds at walking speed";
  EXPECT_NEAR(crawl, walk * 0.05, 0.05);
}

TEST_F(FuelRunTest, AFuelCanFillsTheTankAndIsGone) {
  EXPECT_GT(run.DumpAt(FUEL, 189).get<double>(), 0.99);
  EXPECT_EQ(run.DumpAt(EMPTY, 189), false);
  EXPECT_EQ(run.DumpAt(SPEED, 189), 1.0);
  EXPECT_EQ(run.DumpAt(HIDDEN, 189), true);
  EXPECT_EQ(run.DumpAt("@/Floor3/FuelCan1:FuelCanPickup.IsAvailable", 189), false);
  EXPECT_EQ(run.DumpAt("@/Floor3/FuelCan1/Model.active", 189), false);
}

TEST_F(FuelRunTest, AnAdvertisementRefuelsTheSecondEmptyTank) {
  EXPECT_EQ(run.DumpAt(EMPTY, 380), true);
  EXPECT_EQ(run.DumpAt(SPEED, 380), 0.05);
  EXPECT_GT(run.DumpAt(FUEL, 389).get<double>(), 0.9);
  EXPECT_EQ(run.DumpAt(EMPTY, 389), false);
  EXPECT_EQ(run.DumpAt(SPEED, 389), 1.0);
  EXPECT_EQ(run.DumpAt(HIDDEN, 389), true);
}

}  // namespace
}  // namespace hush
