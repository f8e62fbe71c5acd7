// The fuel model: lazy start, the one place the level changes, warnings and
// the empty event once per drain-down, re-arming by refills, and the
// wall-clock self-refill.
#include <cmath>
#include <limits>

#include "FuelTrace.h"
#include "platform/services/FakeClock.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

using Lines = std::vector<std::string>;

// Calls the model directly, with no ticker in the scene, so the level changes only when a test
// says so. A FuelTrace records what is announced while it lives: lines holds everything and
// Events() leaves out the level changes. Where it is created decides which announcements count.
class FuelServiceTest : public SimWorld {
 protected:
  // Drains at one second per second until the tank is empty, plus a few more seconds.
  void DrainToEmpty() {
    // Twenty ticks more than a full tank needs, so an event repeated on an empty tank would be
    // caught as well.
    for (int i = 0; i < 200; ++i) FuelService::Tick(1);
  }

  FakeClock clock{1'800'000'000.0, LocalDate::Make(2027, 1, 15)};
};

TEST_F(FuelServiceTest, TheFirstReadFillsTheTankAndSaysSoOnce) {
  // Created before the first read, or the announcement of the first fill would be missed.
  FuelTrace trace;
  EXPECT_EQ(FuelService::Fuel01(), 1.0f);
  EXPECT_EQ(FuelService::SecondsLeft(), 180.0f);
  EXPECT_FALSE(FuelService::IsEmpty());
  EXPECT_EQ(trace.lines, Lines{"changed 1"});
}

TEST_F(FuelServiceTest, SetFuelClampsAndIgnoresWhatDoesNotChangeTheLevel) {
  struct Case {
    float from, to, stored;
    bool announced;
  } cases[] = {
      {0.5f, -5.0f, 0.0f, true},
      {0.5f, 7.0f, 1.0f, true},
      {0.5f, 0.5f, 0.5f, false},
      {0.5f, 0.5f * (1 + 0.0000005f), 0.5f, false},  // within a millionth
      {0.5f, 0.25f, 0.25f, true},
      {0.0f, 0.0f, 0.0f, false},
      {0.5f, std::numeric_limits<float>::quiet_NaN(), 0.5f, false},
  };
  for (const Case& c : cases) {
    // Set before the trace exists, so only the second change is counted.
    FuelService::SetFuel01(c.from);
    FuelTrace trace;
    FuelService::SetFuel01(c.to);
    EXPECT_EQ(FuelService::Fuel01(), c.stored) << c.from << " -> " << c.to;
    EXPECT_EQ(trace.lines.size(), c.announced ? 1u : 0u) << c.from << " -> " << c.to;
  }
}

TEST_F(FuelServiceTest, ADrainDownWarnsOnceAtThirtySecondsAndEmptiesOnce) {
  FuelService::Fuel01();
  FuelTrace trace;
  // 180 - 149 leaves 31 s, one tick short of the warning.
  for (int i = 0; i < 149; ++i) FuelService::Tick(1);
  EXPECT_TRUE(trace.Events().empty()) << "31 seconds left";
  FuelService::Tick(1);
  EXPECT_EQ(trace.Events(), (Lines{"warn 30.0"})) << "the first tick that leaves 30 seconds or less";
  DrainToEmpty();
  EXPECT_EQ(trace.Events(), (Lines{"warn 30.0", "empty"}));
  EXPECT_TRUE(FuelService::IsEmpty());
  const size_t changes = trace.lines.size();
  DrainToEmpty();
  EXPECT_EQ(trace.lines.size(), changes) << "an empty tank drains no further and says nothing";
}

TEST_F(FuelServiceTest, NothingDrainsWhenStoppedOrWithoutTime) {
  FuelService::SetFuel01(0.5f);
  FuelService::SetDraining(false);
  FuelService::Tick(10);
  EXPECT_EQ(FuelService::Fuel01(), 0.5f);
  FuelService::SetDraining(true);
  // NaN is neither above nor below zero, so a plain check for negative time would let it through
  // and spoil the level.
  for (float dt : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) FuelService::Tick(dt);
  EXPECT_EQ(FuelService::Fuel01(), 0.5f) << "no time, negative or broken time drains nothing";
}

TEST_F(FuelServiceTest, AJumpStraightToEmptyRaisesOnlyTheEmptyEventAtTheNextTick) {
  FuelService::SetFuel01(0.9f);
  FuelTrace trace;
  // 0.9 of the tank is 162 s, so 400 empties it and the level stops at zero.
  FuelService::ConsumeSeconds(400);
  EXPECT_TRUE(trace.Events().empty()) << "consuming raises neither event";
  FuelService::Tick(1.0f / 60);
  EXPECT_EQ(trace.Events(), Lines{"empty"});
}

TEST_F(FuelServiceTest, RefillsReArmTheEventsTheNewLevelAllows) {
  // 0.5 leaves 90 s: the next drain-down warns and empties again. 0.1 leaves
  // 18 s, already below the warning: only the empty event comes back.
  struct Case {
    float add;
    Lines next;
  } cases[] = {{0.5f, {"warn 30.0", "empty"}}, {0.1f, {"empty"}}};
  for (const Case& c : cases) {
    // Filling up and draining spends both events first, so whatever the trace hears later was
    // armed again by the added fuel.
    FuelService::RefuelFull();
    DrainToEmpty();
    FuelService::AddFuel01(c.add);
    EXPECT_NEAR(FuelService::Fuel01(), c.add, 1e-6f);
    // -1 means that no countdown runs, as distinct from 0, which means the refill is due.
    EXPECT_EQ(FuelService::AutoRefillSecondsLeft(), -1) << "the empty stamp is cleared";
    FuelTrace trace;
    DrainToEmpty();
    EXPECT_EQ(trace.Events(), c.next) << "after adding " << c.add;
  }
}

TEST_F(FuelServiceTest, TheSelfRefillCountsDownOnTheWallClock) {
  EXPECT_EQ(FuelService::AutoRefillSecondsLeft(), -1) << "not empty";
  DrainToEmpty();
  EXPECT_EQ(FuelService::AutoRefillSecondsLeft(), 300);
  // 300 - 120.5 = 179.5.
  clock.Advance(120.5);
  EXPECT_NEAR(FuelService::AutoRefillSecondsLeft(), 179.5f, 1e-3f);
  clock.Advance(600);
  EXPECT_EQ(FuelService::AutoRefillSecondsLeft(), 0) << "never negative";
  // The clock now stands 9279.5 s before the empty moment. Without the upper limit the wait would
  // grow to 9579.5 s.
  clock.Advance(-10'000);
  EXPECT_EQ(FuelService::AutoRefillSecondsLeft(), 300) << "a clock set back waits no longer than five minutes";
}

TEST_F(FuelServiceTest, APingWhenDueRefillsInItsOrder) {
  DrainToEmpty();
  // One second short of due, so the first ping only reports the time left.
  clock.Advance(299);
  FuelTrace trace;
  FuelService::AutoRefillPing();
  EXPECT_EQ(trace.lines, Lines{"tick 1.0"});
  EXPECT_TRUE(FuelService::IsEmpty());
  clock.Advance(1);
  FuelService::AutoRefillPing();
  // The last tick comes before the level changes, and the refill is announced once the tank is
  // already full, so its listeners read the new level.
  EXPECT_EQ(trace.lines, (Lines{"tick 1.0", "tick 0.0", "changed 1", "refilled"}));
  EXPECT_EQ(FuelService::Fuel01(), 1.0f);
  EXPECT_EQ(FuelService::AutoRefillSecondsLeft(), -1);
  FuelService::AutoRefillPing();
  EXPECT_EQ(trace.lines.size(), 4u) << "a full tank has nothing to count down";
}

TEST_F(FuelServiceTest, OneEmptyThresholdForTheBandJustAboveZero) {
  FuelTrace trace;
  FuelService::SetFuel01(0.0000008f);
  EXPECT_TRUE(FuelService::IsEmpty());
  EXPECT_EQ(FuelService::AutoRefillSecondsLeft(), 300) << "entering the band stamps the empty moment";
  // 100 of the 300 s are used up. Had either set below stamped the moment again, 300 would be left
  // instead of 200.
  clock.Advance(100);
  FuelService::SetFuel01(0.0000004f);
  FuelService::SetFuel01(0);
  EXPECT_EQ(FuelService::AutoRefillSecondsLeft(), 200) << "moving inside the band keeps the countdown";
  FuelService::AddFuel01(0.0000005f);
  EXPECT_EQ(FuelService::AutoRefillSecondsLeft(), 200) << "a refill that stays in the band is no refill";
  // The events wait for a tick even though the level was set long before.
  FuelService::Tick(1);
  EXPECT_EQ(trace.Events(), Lines{"empty"}) << "no warning for a tank that is already empty";
}

}  // namespace
}  // namespace hush
