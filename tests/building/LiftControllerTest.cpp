// The lift as a rider sees it: which presses it takes, where the cabin goes,
// what it plays and opens, what it tells the soundscape and the achievements.
#include <gtest/gtest.h>

#include "BuildingWorld.h"
#include "building/LiftButtonCall.h"
#include "building/LiftButtonInside.h"
#include "building/LiftPuddle.h"
#include "building/TriggerCheckPee.h"
#include "platform/engine/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestTypes.h"

namespace hush {

// Stands in for the achievements' forwarder on the lift's object.
class GoLiftProbe : public SceneScript, public LiftRideListener {
 public:
  // Floors announced, in order. Tests compare the whole list, so a repeated or extra announcement
  // fails as well as a missing one.
  std::vector<int> floors;
  void GoLift(int floor) override { floors.push_back(floor); }
};

// Registers the probe with its base and makes GoLift available under that name.
HUSH_TEST_REGISTER(GoLiftProbe) {
  type.Base<SceneScript>();
  type.Op("GoLift", &GoLiftProbe::GoLift);
}

namespace {

class LiftControllerTest : public BuildingWorld {
 protected:
  // The base constructor has already built the lift, so the probe can be added to the lift's own
  // object before any ride starts.
  LiftControllerTest() : probe(lift->gameObject().AddComponent<GoLiftProbe>()) {}

  // From a press to the cabin doors opening: the 1 s start, the travel, then the longer door delay.
  static float RideSeconds(int floors) { return 1.0f + floors + SECONDARY_DELAY; }

  // Runs until the lift takes buttons again (or gives up after a minute).
  float UntilIdle() {
    // Adds up one FRAME per step. After 60 s it returns with the lift still in use, so a stuck
    // ride ends in a failed expectation and not in an endless loop.
    float waited = 0;
    while (lift->Used() && waited < 60) {
      Step();
      waited += FRAME;
    }
    return waited;
  }

  GoLiftProbe& probe;
};

TEST_F(LiftControllerTest, ACallBringsTheCabinAtConstantSpeedAndOpensTheDoors) {
  lift->CallCabin(5);
  // The cabin starts at floor 3, at y = 2 * 3.5 = 7, and must not have moved 0.9 s after the
  // press.
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(CabinY(), FloorY(3)) << "the cabin waits a second before it sets off";
  // 2.0 s after the press: one second of waiting and one of travel, so y is about 3 * 3.5 = 10.5.
  // The tolerance absorbs a frame or so of rounding.
  Seconds(1.1f);  // 1.0 s under way: one floor at one floor a second
  EXPECT_NEAR(CabinY(), FloorY(4), 0.1f);
  // 3.2 s after the press. Arrival was due at 3.0 s, but the landing door follows at 3.5 s and the
  // cabin door at 4.0 s, so the ride is over while the buttons are still ignored.
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(CabinY(), FloorY(5));
  EXPECT_FALSE(lift->CabinMoved());
  EXPECT_TRUE(lift->Used()) << "buttons stay ignored until the cabin doors open";
  EXPECT_EQ(ClipNames(), (std::vector<std::string>{"lift_move", "lift_end"}));

  Seconds(SECONDARY_DELAY);
  EXPECT_FALSE(landingDoor[5]->doorClosed());
  EXPECT_FALSE(cabinDoor->doorClosed());
  EXPECT_TRUE(landingDoor[3]->doorClosed()) << "only the landing reached opens";
  EXPECT_FALSE(lift->Used());
  // Two doors have opened, yet the lift's emitter has started a single door_open clip.
  EXPECT_EQ(ClipNames(), (std::vector<std::string>{"lift_move", "lift_end", "door_open"}));
  EXPECT_EQ(analytics.events(), std::vector<std::string>{"Press Lift Call From 5 Floor "});
  EXPECT_TRUE(probe.floors.empty()) << "a call from a landing announces nothing";
}

// Presses at every stage of a ride, from acceptance until the cabin doors open.
TEST_F(LiftControllerTest, EveryButtonIsIgnoredUntilTheCabinDoorsOpen) {
  lift->CallCabin(4);
  const std::vector<std::string> afterCall = analytics.events();
  const size_t logLines = log.entries().size();
  struct Moment {
    const char* stage;
    float after;  // seconds since the previous moment
  };
  // One floor of travel puts arrival at 2.0 s, the landing door at 2.5 s and the cabin door at 3.0
  // s. The moments fall at 0.5, 1.3, 2.2 and 2.8 s, one in each stage, and the last wait below
  // ends at 3.1 s.
  for (const Moment m : {Moment{"waiting to set off", 0.5f}, Moment{"moving", 0.8f}, Moment{"doors opening", 0.9f},
                         Moment{"landing doors open", 0.6f}}) {
    Seconds(m.after);
    // An assertion, because pressing an idle lift would start a new ride and spoil the checks that
    // follow.
    ASSERT_TRUE(lift->Used()) << m.stage;
    lift->CallCabin(1);
    lift->GoCabin(2);
    EXPECT_EQ(analytics.events(), afterCall) << m.stage;
    EXPECT_EQ(log.entries().size(), logLines) << m.stage;
    EXPECT_EQ(lift->CounterPee(), 1) << m.stage;
    // Holds at the first moment too, before the cabin has moved: the current floor is the
    // destination from the press on, not the place the cabin is passing.
    EXPECT_EQ(lift->CurrentFloor(), 4) << m.stage;
  }
  Seconds(0.3f);
  ASSERT_FALSE(lift->Used());
  lift->GoCabin(2);
  EXPECT_EQ(analytics.events().back(), "Press Inside Lift To 2 Floor ") << "taken once the cabin doors open";
  UntilIdle();
  EXPECT_FLOAT_EQ(CabinY(), FloorY(2)) << "nothing pressed during the ride was queued";
}

TEST_F(LiftControllerTest, CallingTheCabinWhereItStandsRunsTheWholeSequenceInPlace) {
  const float calledAt = Time::time();
  lift->CallCabin(3);  // the cabin stands at floor 3 from the start
  Seconds(1.0f);
  ASSERT_EQ(ClipNames(), std::vector<std::string>{"lift_move"});
  const float moveAt = clipsPlayed[0].t;
  EXPECT_NEAR(moveAt - calledAt, 1.0f, FRAME);
  Step();
  ASSERT_EQ(ClipNames(), (std::vector<std::string>{"lift_move", "lift_end"}));
  // With no distance to cover, the move clip and the end clip are one frame apart.
  EXPECT_NEAR(clipsPlayed[1].t - moveAt, FRAME, 1e-4f) << "arrival on the very next frame";
  EXPECT_TRUE(landingDoor[3]->doorClosed());
  // The two door delays both count from arrival: the landing door opens at 0.5 s and the cabin
  // door at 1.0 s. The extra 0.05 s steps just past each.
  Seconds(PRIMARY_DELAY + 0.05f);
  EXPECT_FALSE(landingDoor[3]->doorClosed());
  EXPECT_TRUE(cabinDoor->doorClosed());
  Seconds(SECONDARY_DELAY - PRIMARY_DELAY);
  EXPECT_FALSE(cabinDoor->doorClosed());
  EXPECT_FALSE(lift->Used());
  EXPECT_FLOAT_EQ(CabinY(), FloorY(3));
}

TEST_F(LiftControllerTest, AnInsideRideFadesTheFloorLeftOutAndTheFloorReachedInAndAnnouncesIt) {
  // A ride in place gives the lift a floor last served. Without one, an inside press has no floor
  // to fade out, as AnInsidePressBeforeAnyRideStillCompletes shows.
  lift->CallCabin(3);
  UntilIdle();
  ASSERT_FLOAT_EQ(Volume(3), MAIN_VOLUME);
  // Drops what the preparing call left behind, so the clips and log lines below belong to the
  // inside press alone.
  clipsPlayed.clear();
  log.Clear();

  lift->GoCabin(5);
  // Nothing has been stepped since the press, so the doors, the clip, the log line and the first
  // step of the fade all happen within GoCabin itself.
  EXPECT_TRUE(cabinDoor->doorClosed());
  EXPECT_TRUE(landingDoor[3]->doorClosed());
  EXPECT_EQ(ClipNames(), std::vector<std::string>{"door_close"});
  EXPECT_TRUE(log.Contains(LogLevel::Info, "currentLift.floor 3"));
  EXPECT_LT(Volume(3), MAIN_VOLUME) << "the floor left starts fading at the press";
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(Volume(3), 0.0f);
  EXPECT_FLOAT_EQ(Volume(5), 0.0f) << "nothing of floor 5 before the cabin arrives";
  EXPECT_TRUE(probe.floors.empty());

  // 3.1 s after the press, with arrival due at 1 + 2 = 3.0 s. Floor 5 has had about 0.1 s to fade
  // in, hence audible but not yet full; the next 1.1 s finish the fade.
  Seconds(2.0f);  // two floors after the one-second start
  EXPECT_FLOAT_EQ(CabinY(), FloorY(5));
  EXPECT_EQ(probe.floors, std::vector<int>{5});
  EXPECT_GT(Volume(5), 0.0f);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(Volume(5), MAIN_VOLUME);
  EXPECT_FLOAT_EQ(Volume(3), 0.0f);
  EXPECT_EQ(analytics.events().back(), "Press Inside Lift To 5 Floor ");
  EXPECT_EQ(soundscape->CurrentFloorNumber(), 5);
}

TEST_F(LiftControllerTest, ACallFadesInOnlyTheFloorReached) {
  lift->CallCabin(4);
  UntilIdle();
  EXPECT_FLOAT_EQ(Volume(4), MAIN_VOLUME);
  EXPECT_FLOAT_EQ(Volume(3), MAIN_VOLUME) << "a call does not know which floor the player leaves";
  EXPECT_TRUE(probe.floors.empty());
}

TEST_F(LiftControllerTest, TheEventNamesCarryTheButtonsFloor) {
  GameObject& callButton = Make("CallButton1");
  LiftButtonCall& call = callButton.AddComponent<LiftButtonCall>();
  call.liftController.Reset(lift);
  call.floor = 1;
  GameObject& floorButton = Make("Button4");
  LiftButtonInside& inside = floorButton.AddComponent<LiftButtonInside>();
  inside.liftController.Reset(lift);
  inside.floor = 4;

  call.Use();  // from floor 3, where the cabin stands
  UntilIdle();
  EXPECT_FLOAT_EQ(CabinY(), FloorY(1));
  inside.Use();
  UntilIdle();
  EXPECT_FLOAT_EQ(CabinY(), FloorY(4));
  // The call event names the floor of the button pressed, 1, not floor 3 where the cabin stood.
  // The announcements list holds just the inside ride.
  EXPECT_EQ(analytics.events(),
            (std::vector<std::string>{"Press Lift Call From 1 Floor ", "Press Inside Lift To 4 Floor "}));
  EXPECT_EQ(probe.floors, std::vector<int>{4});
}

TEST_F(LiftControllerTest, AFloorWithNoStopRidesToTheFloorLastServed) {
  lift->CallCabin(2);
  UntilIdle();
  log.Clear();
  // No stop matches 9, so the current floor stays 2 and the ride runs in place. The event is built
  // from the number pressed, while the announcement uses the floor served.
  lift->GoCabin(9);
  UntilIdle();
  EXPECT_FLOAT_EQ(CabinY(), FloorY(2));
  EXPECT_EQ(lift->CurrentFloor(), 2);
  EXPECT_EQ(analytics.events().back(), "Press Inside Lift To 9 Floor ");
  EXPECT_EQ(probe.floors, std::vector<int>{2}) << "it arrives where it stands";
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(LiftControllerTest, AnInsidePressBeforeAnyRideStillCompletes) {
  lift->GoCabin(4);
  EXPECT_TRUE(cabinDoor->doorClosed());
  EXPECT_FALSE(log.Contains(LogLevel::Info, "currentLift.floor"));
  EXPECT_FLOAT_EQ(Volume(3), MAIN_VOLUME) << "no floor to fade out yet";
  const float waited = UntilIdle();
  // 1 s of waiting, 1 s for the one floor and 1 s until the cabin door opens: 3 s in all.
  EXPECT_NEAR(waited, RideSeconds(1), 0.1f);
  EXPECT_FLOAT_EQ(CabinY(), FloorY(4));
  EXPECT_EQ(probe.floors, std::vector<int>{4});
}

TEST_F(LiftControllerTest, StandsStillWhileTimeIsStopped) {
  lift->CallCabin(1);
  // Stops the ride half a second into its travel, about half a floor below floor 3, so a cabin
  // that kept moving would show at once.
  Seconds(1.5f);
  const float y = CabinY();
  Time::SetTimeScale(0);
  Seconds(5);
  EXPECT_FLOAT_EQ(CabinY(), y);
  Time::SetTimeScale(1);
  UntilIdle();
  EXPECT_FLOAT_EQ(CabinY(), FloorY(1));
}

// --- the puddle --------------------------------------------------------------------------------

class LiftPuddleTest : public LiftControllerTest {
 protected:
  LiftPuddleTest() {
    // The objects are made, switched off and wired to the lift before the batch closes, so the
    // lift has its complete puddle set from then on.
    engine.BeginBatch();
    pee = &Make("Pee");
    pool = &Make("Pool");
    pee->SetActive(false);
    pool->SetActive(false);
    // A child of the cabin, so it travels with it.
    check = &Make("PeeCheck", {10, FloorY(3) + 1, 0}, &cabin->transform());
    check->AddComponent<BoxCollider>().isTrigger = true;
    TriggerCheckPee& trigger = check->AddComponent<TriggerCheckPee>();
    trigger.lf.Reset(lift);
    check->SetActive(false);
    lift->pee.Reset(pee);
    lift->pool.Reset(pool);
    lift->tcp.Reset(&trigger);
    engine.EndBatch();
  }
  // Call and Ride return once the cabin doors have opened. A press made earlier would be ignored,
  // and the delays measured in the tests below start from that opening.
  void Call(int floor) {
    lift->CallCabin(floor);
    UntilIdle();
  }
  void Ride(int floor) {
    lift->GoCabin(floor);
    UntilIdle();
  }
  GameObject* pee = nullptr;
  GameObject* pool = nullptr;
  GameObject* check = nullptr;
};

TEST_F(LiftPuddleTest, ShowsUpAtTheSecondAcceptedCallOnly) {
  Ride(4);
  Ride(2);
  EXPECT_FALSE(pool->activeSelf()) << "inside presses do not count";
  lift->CallCabin(1);
  lift->CallCabin(5);  // ignored: the ride is under way
  // Still 1 after two inside rides and a call made in mid-ride: neither kind of press raises the
  // count.
  EXPECT_EQ(lift->CounterPee(), 1);
  EXPECT_FALSE(pool->activeSelf());
  UntilIdle();
  lift->CallCabin(3);
  EXPECT_TRUE(pool->activeSelf()) << "at the second accepted call, before the cabin moves";
  EXPECT_TRUE(pee->activeSelf());
  UntilIdle();

  pool->SetActive(false);
  pee->SetActive(false);
  // The third call raises the count to 3 and shows nothing, so the puddle is tied to the count
  // being exactly 2, not 2 or more.
  Call(5);
  EXPECT_FALSE(pool->activeSelf()) << "a later call does not bring it back";
  EXPECT_EQ(lift->CounterPee(), 3);
}

// The puddle on show asks for its check: the next opening of the cabin doors
// switches the check trigger on, which cleans the puddle up later.
TEST_F(LiftPuddleTest, APuddleOnShowIsCheckedAtTheNextOpening) {
  // The pool is inactive here, so this component does nothing until the second call switches the
  // pool on. That is why Check is still false after the first call.
  pool->AddComponent<LiftPuddle>().lift.Reset(lift);
  Call(1);
  EXPECT_FALSE(lift->Check());
  Call(3);
  EXPECT_TRUE(pool->activeSelf());
  EXPECT_TRUE(lift->Check()) << "asked for as it showed up";
  // Call returned as the doors opened, so 6 s is just past the 5.81 s delay of the check.
  Seconds(6);
  EXPECT_TRUE(check->activeSelf()) << "the clean-up is on its way";
}

TEST_F(LiftPuddleTest, NoPuddleOnceTheCheckIsSet) {
  // Asked for before the second call, which then finds the check already set and leaves both
  // objects off.
  lift->NeedCheck();
  Call(1);
  Call(3);
  EXPECT_FALSE(pool->activeSelf());
  EXPECT_FALSE(pee->activeSelf());
  EXPECT_FALSE(check->activeSelf()) << "no puddle, no clean-up";
}

TEST_F(LiftPuddleTest, TheCheckTriggerCleansUpAfterTheCabinDoorsOpen) {
  Call(1);
  Call(3);
  ASSERT_TRUE(pool->activeSelf());
  Seconds(LiftController::PEE_CHECK_DELAY + 0.1f);
  EXPECT_FALSE(check->activeSelf()) << "no check asked for yet";
  lift->NeedCheck();
  Call(5);
  // Counted from the opening that ended Call(5): 5.71 s here, 5.91 s after the next wait, on
  // either side of the delay.
  Seconds(LiftController::PEE_CHECK_DELAY - 0.1f);
  EXPECT_FALSE(check->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(check->activeSelf()) << "switched on 5.81 s after the cabin doors opened";
  // 50.4 s after the doors opened. Clean-up is due at 5.81 + 45 = 50.81 s, and the following
  // second takes the time to 51.4 s.
  Seconds(44.5f);
  EXPECT_TRUE(pool->activeSelf());
  Seconds(1.0f);
  EXPECT_FALSE(pool->activeSelf()) << "cleaned 45 s later";
  EXPECT_FALSE(pee->activeSelf());
}

TEST_F(LiftPuddleTest, ACabinDoorOpeningCallsOffAPendingCleanUp) {
  Call(1);
  Call(3);
  // Lets the delay of this opening run out before a check is asked for, so the countdown below can
  // come only from the next ride.
  Seconds(LiftController::PEE_CHECK_DELAY + 0.1f);
  lift->NeedCheck();
  Call(5);
  Seconds(LiftController::PEE_CHECK_DELAY + 0.1f);
  ASSERT_TRUE(check->activeSelf());
  Seconds(20);
  lift->CallCabin(2);  // its cabin doors open 20 s into the countdown
  // Floor 5 to floor 2 takes 1 + 3 + 1 = 5 s; the extra 0.1 s lands just after the cabin doors
  // open.
  Seconds(RideSeconds(3) + 0.1f);
  ASSERT_FALSE(lift->Used());
  Seconds(25);  // past the end of the first countdown, 45 s after it started
  EXPECT_TRUE(pool->activeSelf()) << "the first countdown was called off";
  // 0.1 + 25 + 26 = 51.1 s after those doors opened, just past the 5.81 s delay and the 45 s
  // countdown that began anew.
  Seconds(26);
  EXPECT_FALSE(pool->activeSelf()) << "the check started again after the ride cleans up";
}

}  // namespace
}  // namespace hush
