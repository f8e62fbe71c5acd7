// The real hush-sim on the game scene: ringing a neighbour's bell, then
// walking from one flat through the two facing front doors into the other.
#include <gtest/gtest.h>

#include "support/SimProcess.h"

namespace hush {
namespace {

// One run of the scenario is shared by all tests, which look up its dumps by reference and time.
// The times in the checks therefore have to agree with those in the scenario file.
class DoorsScenarioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run = RunGameScenario("tests/e2e/doors/front_doors_scenario.json");
    trace = run.trace;
  }
  static nlohmann::json DumpAt(const std::string& ref, double t) { return run.DumpAt(ref, t); }

  // The dumps of `ref` from t0 to t1.
  static std::vector<TraceLine> Dumps(const std::string& ref, double t0, double t1) {
    std::vector<TraceLine> found;
    // The small tolerance keeps samples at the very ends of the range when their times carry
    // rounding errors.
    for (const TraceLine& line : Lines(trace, "dump", "ref", ref))
      if (line.t() >= t0 - 1e-6 && line.t() <= t1 + 1e-6) found.push_back(line);
    return found;
  }

  static inline SimRun run;
  static inline std::vector<TraceLine> trace;
};

TEST_F(DoorsScenarioTest, RunsCleanly) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Lines(trace, "error").empty()) << run.output;
  // Warnings do not fail the run unless they mention this floor's doors. A warning without text
  // counts as empty and passes.
  for (const TraceLine& line : Lines(trace, "warn"))
    EXPECT_EQ(line.j.value("text", "").find("Floor3/Doors"), std::string::npos) << line.raw;
}

TEST_F(DoorsScenarioTest, TheBellBringsTheNeighbourOnceAndLeavesTheDoorAutomatic) {
  EXPECT_EQ(DumpAt("@/Floor3/Flat2:EnableObjects.isCurrent", 0.2), false);
  EXPECT_EQ(DumpAt("@/Floor3/Flat2/Room.active", 0.2), true) << "rooms are furnished from the start";
  EXPECT_EQ(DumpAt("@/Floor3/Flat2:EnableObjects.isCurrent", 0.6), true) << "standing at the door";
  const auto rings = Lines(trace, "analytics", "name", "Ring To Old Lady");
  ASSERT_EQ(rings.size(), 1u) << run.output;
  // The ring at 1.0 is the base for the door checks below: with a two second wait the door is due
  // at 3.0, so it must be still at 2.9 and opening by 3.2.
  EXPECT_NEAR(rings[0].t(), 1.0, 0.02);
  const auto chimes = Lines(trace, "sound", "object", "Floor3/Doors/Flat2Bell");
  ASSERT_EQ(chimes.size(), 1u) << run.output;
  EXPECT_EQ(DumpAt("@/Floor3/Doors/Flat2Door:RotateDoor.opening", 2.9), false) << "the neighbour takes two seconds";
  EXPECT_EQ(DumpAt("@/Floor3/Doors/Flat2Door:RotateDoor.opening", 3.2), true);
  EXPECT_EQ(DumpAt("@/Floor3/Doors/Flat2Door:RotateDoor.openByTrigger", 4.0), true);
}

TEST_F(DoorsScenarioTest, TheFrontDoorsHandThePlayerOverFromOneFlatToTheOther) {
  EXPECT_EQ(DumpAt("@/Floor3/Flat1:EnableObjects.isCurrent", 5.6), true);
  // This room was active at 0.2, so being off here is a change made during the walk.
  EXPECT_EQ(DumpAt("@/Floor3/Flat2/Room.active", 7.0), false) << "the flat left behind went off behind its door";
  EXPECT_EQ(DumpAt("@/Floor3/Flat1:EnableObjects.isCurrent", 6.6), true);
  // At this same moment the first flat is still the current one, so the handover passes through a
  // state where one flat is current and the other second.
  EXPECT_EQ(DumpAt("@/Floor3/Flat3:EnableObjects.isSecond", 6.6), true) << "between the doors both flats are live";
  EXPECT_EQ(DumpAt("@/Floor3/Flat3:EnableObjects.isCurrent", 9.6), true);
  EXPECT_EQ(DumpAt("@/Floor3/Flat3/Room.active", 11.0), true);
  EXPECT_EQ(DumpAt("@/Floor3/Flat3:EnableObjects.isCurrent", 11.0), true);
  EXPECT_EQ(DumpAt("@/Floor3/Flat1/Room.active", 11.0), false);
}

TEST_F(DoorsScenarioTest, TheFirstFlatGoesOffExactlyWhenItsDoorHasShut) {
  // Sampled every 0.05 s from the moment the player left the first flat's door.
  const auto active = Dumps("@/Floor3/Flat1/Room.active", 8.0, 9.5);
  const auto closing = Dumps("@/Floor3/Doors/Flat1Door:RotateDoor.closing", 8.0, 9.5);
  // The two lists are read in pairs by index, so they must match in length, and each pair in time.
  // At 0.05 s a step the range holds about 30 samples, well over the 20 asked for.
  ASSERT_EQ(active.size(), closing.size());
  ASSERT_GT(active.size(), 20u);
  int closingSeen = 0, offSeen = 0;
  for (size_t i = 0; i < active.size(); ++i) {
    ASSERT_EQ(active[i].t(), closing[i].t());
    const bool on = active[i].j["value"] == true;
    const bool swinging = closing[i].j["value"] == true;
    if (swinging) {
      // Samples before the first closing one are not judged. For closing values false, true, true,
      // false the room must be on in the second and third and off in the fourth, so it may lag the
      // door by less than one sample.
      ++closingSeen;
      EXPECT_TRUE(on) << "off while the door still swings, at t = " << active[i].t();
    } else if (closingSeen > 0) {
      ++offSeen;
      EXPECT_FALSE(on) << "still on after the door shut, at t = " << active[i].t();
    }
  }
  // Without these two counts the loop would pass without checking anything if the door never moved
  // or never finished closing in the range.
  EXPECT_GT(closingSeen, 2) << "the door was seen swinging shut";
  EXPECT_GT(offSeen, 2) << "and then shut";
}

}  // namespace
}  // namespace hush
