// The super hit in the real building through hush-sim: the first run's
// charge, arming it from the HUD, spending it on the Brawler, and winning a
// charge back from a rewarded advertisement of the simulated SDK, whose
// failures come from the command line or a scenario step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/SimProcess.h"

namespace hush {
namespace {

// Shared by the suite's one run, the repeat run, the skipped advertisement and the bad option, so
// a change to its steps or times touches all of them.
constexpr const char* RUN = "tests/e2e/superhit/superhit_run.json";

// Picks the texts that begin with the SDK's tag, in trace order. A tag further inside a text does
// not count, and lines without a text drop out as empty strings.
std::vector<std::string> VantorLines(const SimRun& run) {
  std::vector<std::string> lines;
  for (const TraceLine& line : run.trace) {
    const std::string text = line.j.value("text", "");
    if (text.rfind("[Vantor]", 0) == 0) lines.push_back(text);
  }
  return lines;
}

class SuperHitRunTest : public ::testing::Test {
 protected:
  // Plays the scenario once for the whole suite, and the tests only read the result. They can
  // therefore run in any order, as long as none of them changes run.
  static void SetUpTestSuite() { run = RunGameScenario(RUN); }
  static inline SimRun run;
};

TEST_F(SuperHitRunTest, TheFirstRunsChargeIsArmedAndSpentOnTheKillingBlow) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
  EXPECT_EQ(run.DumpAt("@/Hub:SuperHitService.Charges", 0.5), 1);
  EXPECT_EQ(run.DumpAt("@/Hub:SuperHitService.IsReady", 1.0), true);
  // Arming takes the charge at once: at 1.0 the count is already 0 while the hit is ready. The hit
  // then stays ready through the wound at 3.0 and is gone by 3.2, after the killing blow.
  EXPECT_EQ(run.DumpAt("@/Hub:SuperHitService.Charges", 1.0), 0);
  EXPECT_EQ(run.DumpAt("@/HUD/SuperHit/Fist/FistFill:Image.fillAmount", 2.5), 1.0);
  EXPECT_EQ(run.DumpAt("@/HUD/SuperHit/RingFill:Image.fillAmount", 2.5), 0.0);
  EXPECT_EQ(run.DumpAt("@/Hub:SuperHitService.IsReady", 3.0), true) << "a wound keeps it armed";
  EXPECT_EQ(run.DumpAt("@/Hub:SuperHitService.IsReady", 3.2), false);
  EXPECT_EQ(run.DumpAt("@/Brawler:HealthComponent.WasUsedSuperHit", 3.2), true);
  EXPECT_EQ(run.DumpAt("@/Hub:ScoreService.Total", 3.2), 200) << "Superhit at an empty meter";
  EXPECT_EQ(Lines(run.trace, "analytics", "name", "Used Super Power Hit").size(), 1u);
  EXPECT_EQ(run.DumpAt("@/HUD/SuperHit/Fist/FistFill:Image.fillAmount", 5.0), 0.0);
}

TEST_F(SuperHitRunTest, AWatchedAdvertisementGivesACharge) {
  // The same run goes on from the spent charge: the button is locked at 5.1, and by 12.0 it is
  // free again with the count back from 0 to 1.
  EXPECT_EQ(run.DumpAt("@/HUD/SuperHit/Plus:Button.interactable", 5.1), false) << "locked while it plays";
  EXPECT_EQ(run.DumpAt("@/Hub:SuperHitService.Charges", 12.0), 1);
  EXPECT_EQ(run.DumpAt("@/HUD/PrizePopup:Text.text", 12.0), " +1 Super Power Hit !!!");
  EXPECT_EQ(run.DumpAt("@/HUD/SuperHit/Plus:Button.interactable", 12.0), true);
  // Compares the whole list, so the order counts too, and an extra load or a second show would
  // fail the test.
  EXPECT_EQ(VantorLines(run),
            (std::vector<std::string>{"[Vantor] Initialization Completed", "[Vantor] Load completed video",
                                      "[Vantor] Load completed rewardedVideo",
                                      "[Vantor] Show completed rewardedVideo with state COMPLETED"}));
}

// The SDK's delays run on the engine's clock, so a faster-than-real run is the same every time.
TEST_F(SuperHitRunTest, RunsTheSameEveryTime) {
  const SimRun again = RunGameScenario(RUN);
  EXPECT_EQ(again.output, run.output);
}

// One way for the advertisement to go unwatched. The fault comes either from args, with the
// ordinary scenario, or from a step in a scenario of its own with args left empty.
struct FaultCase {
  const char* name;
  const char* scenario;
  std::vector<std::string> args;
  const char* line;  // the service's answer in the log
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

// Has no shared run, unlike the suite above, because each case needs its own scenario and
// arguments.
class SuperHitFaultRun : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SuperHitFaultRun, AnUnwatchedAdvertisementGivesNothingAndTheButtonsComeBack) {
  const SimRun run = RunGameScenario(GetParam().scenario, GetParam().args);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Read at 12.0, the same moment as in the watched run, where the count is 1 and the popup shows
  // the prize. Both buttons must be usable again, or the player could not ask for another
  // advertisement.
  EXPECT_EQ(run.DumpAt("@/Hub:SuperHitService.Charges", 12.0), 0);
  EXPECT_EQ(run.DumpAt("@/HUD/PrizePopup:Text.text", 12.0), "");
  EXPECT_EQ(run.DumpAt("@/HUD/SuperHit/Plus:Button.interactable", 12.0), true);
  EXPECT_EQ(run.DumpAt("@/HUD/SuperHit/Fist:Button.interactable", 12.0), true);
  const std::vector<std::string> lines = VantorLines(run);
  // The line must match in full, but other lines of the SDK may stand around it, since only the
  // outcome of the show differs between the cases.
  EXPECT_NE(std::find(lines.begin(), lines.end(), GetParam().line), lines.end()) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SuperHitFaultRun,
    ::testing::Values(FaultCase{"skipped, from the command line",
                                RUN,
                                {"--ads-fault", "skip"},
                                "[Vantor] Show completed rewardedVideo with state SKIPPED"},
                      FaultCase{"failed, from a scenario step",
                                "tests/e2e/superhit/superhit_show_fails.json",
                                {},
                                "[Vantor] Show failed rewardedVideo: VIDEO_PLAYER_ERROR simulated player failure"}));

TEST(SuperHitRunOptions, AnUnknownFaultIsABadCommandLine) {
  // The code 2 sets a refused command line apart from 1, which is a run that finished with a
  // failed step.
  const SimRun run = RunGameScenario(RUN, {"--ads-fault", "boom"});
  EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
}  // namespace hush
