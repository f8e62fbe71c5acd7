// A run of the real building through hush-sim with the time scale up: the
// tank drains to the warning and to empty, the player crawls, a fuel can fills
// it, and after a second drain-down the simulated advertising SDK does: a
// skipped advertisement first (the failed dialog), then a watched one.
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
  static void SetUpTestSuite() { run = RunGameScenario("tests/e2e/fuel/fuel_scenario.json", {"--seconds", "55"}); }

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

TEST_F(FuelRunTest, ASkippedAdvertisementShowsTheFailedDialogAndChangesNothing) {
  EXPECT_EQ(run.DumpAt(EMPTY, 380), true);
  EXPECT_EQ(run.DumpAt("@/HUD/Fuel/FailedDialog/Panel.active", 389), true);
  EXPECT_EQ(run.DumpAt(FUEL, 389), 0.0);
  EXPECT_EQ(run.DumpAt(SPEED, 389), 0.05);
  EXPECT_EQ(run.DumpAt("@/HUD/Fuel/FailedDialog/Panel.active", 390), false);
  EXPECT_EQ(run.DumpAt(EMPTY, 390), true) << "closing the dialog brings the empty panel back";
}

TEST_F(FuelRunTest, AWatchedAdvertisementRefuelsTheEmptyTank) {
  EXPECT_GT(run.DumpAt(FUEL, 399).get<double>(), 0.95);
  EXPECT_EQ(run.DumpAt(EMPTY, 399), false);
  EXPECT_EQ(run.DumpAt(SPEED, 399), 1.0);
  EXPECT_EQ(run.DumpAt(HIDDEN, 399), true);
}

}  // namespace
}  // namespace hush
