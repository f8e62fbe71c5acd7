// Door bells: the ring, the neighbour who comes to the door after a delay,
// once or every time, and the answer called off when the player walks away.
#include "DoorsWorld.h"
#include "doors/DoorBell.h"
#include "platform/audio/AudioSource.h"

namespace hush {
namespace {

// Rings a bell wired to a flat's door and watches the chime, the analytics, the current room and
// the moment the door starts to turn. A ring takes effect in two parts: sound, report and room
// change come at once, while the door opens only after a delay, so the tests step time forward and
// measure. Moving the player away can call off an answer that is still pending. The flag `again`
// decides whether a neighbour who has opened comes back for later rings.
class DoorBellTest : public DoorsWorld {
 protected:
  DoorBellTest() : flat(MakeRoom("Flat", {0, 0, 0})), hall(MakeRoom("Hall", {10, 0, 0})) {
    GameObject& button = Make("Bell", {1, 1.4f, 0});
    chime = &button.AddComponent<AudioSource>();
    chime->playOnAwake = false;
    chime->clip = AudioClip::Create("ring", 0.5f);
    bell = &button.AddComponent<DoorBell>();
    bell->doorNeighbor = flat.door.door;
    bell->neighbor = "Babushka";
    bell->delayBeforeOpen = 2;
    // The link runs both ways: the bell opens this door, and the door knows its bell, so that a
    // player leaving the door can call off the answer.
    flat.door.door->doorbell = bell;
    flat.door.door->closeByTrigger = true;
    // Makes the hall the current room, so that a test can see a ring hand that place to the flat.
    hall.set->EnableObjs(true);
    Step();
  }

  // Seconds from now until the flat's door starts to turn; -1 if it does not within `limit`.
  float SecondsUntilItOpens(float limit = 5) {
    for (int i = 0; i <= static_cast<int>(limit / FRAME); ++i) {
      // Checks before stepping, so a door already turning gives 0. Results are whole frames, which
      // is why the callers allow a tolerance of 0.05.
      if (flat.door.door->isOpening()) return i * FRAME;
      Step();
    }
    return -1;
  }

  Room flat, hall;
  AudioSource* chime = nullptr;
  DoorBell* bell = nullptr;
};

TEST_F(DoorBellTest, ARingChimesReportsAndMakesTheNeighboursRoomCurrentAtOnce) {
  // Switches the flat off first, so that finding everything on afterwards can only be the work of
  // the ring.
  flat.set->DisableObjs();
  ASSERT_TRUE(AllOff(flat));
  bell->Use();
  EXPECT_TRUE(chime->isPlaying());
  EXPECT_EQ(analytics.events(), std::vector<std::string>{"Ring To Babushka"});
  EXPECT_TRUE(flat.set->IsCurrent());
  EXPECT_TRUE(AllOn(flat)) << "the neighbour's room comes on before the door opens";
  EXPECT_TRUE(IsShut(flat.door));
}

// A configured delay and the time after which the door should really start to turn, both in
// seconds.
struct DelayCase {
  float delayBeforeOpen;
  float opensAfter;
};

class BellDelayTest : public DoorBellTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(BellDelayTest, TheDoorOpensAfterTheDelayButNeverWithinASecond) {
  bell->delayBeforeOpen = GetParam().delayBeforeOpen;
  bell->Ring();
  EXPECT_NEAR(SecondsUntilItOpens(), GetParam().opensAfter, 0.05f);
}

// The expected time is the larger of the delay and one second: 0 and 0.5 both become 1, 1 stays as
// it is, and 2.5 is kept.
INSTANTIATE_TEST_SUITE_P(Delays, BellDelayTest,
                         ::testing::Values(DelayCase{0, 1}, DelayCase{0.5f, 1}, DelayCase{1, 1},
                                           DelayCase{2.5f, 2.5f}));

TEST_F(DoorBellTest, RingingWhileTheAnswerIsPendingChimesAgainButBringsNobodyTwice) {
  // With a repeating bell, the pending answer is the only thing that can hold the second ring
  // back.
  bell->again = true;
  bell->Ring();
  Seconds(1);
  // Silences the first chime, so that a playing source below proves the second ring made its own
  // sound.
  chime->Stop();
  bell->Ring();
  EXPECT_TRUE(chime->isPlaying());
  EXPECT_EQ(analytics.Count("Ring To Babushka"), 2);
  ASSERT_NEAR(SecondsUntilItOpens(), 1, 0.05f) << "the first ring's answer, not a fresh two seconds";
  flat.door.door->Close();
  // Had the second ring started its own answer, it would open the door a second later.
  EXPECT_EQ(SecondsUntilItOpens(2), -1);
}

TEST_F(DoorBellTest, ANeighbourWhoAnswersOnceLeavesTheDoorAutomaticAndIgnoresLaterRings) {
  bell->Ring();
  Seconds(3);
  EXPECT_TRUE(IsOpen(flat.door));
  // After the single answer the door opens by trigger, so the player can still get in although
  // later rings bring nobody.
  EXPECT_TRUE(flat.door.door->openByTrigger);
  EXPECT_TRUE(flat.door.door->closeByTrigger);
  flat.door.door->Close();
  Seconds(2);
  bell->Ring();
  // Four seconds outlast the two-second delay, so a second answer would have opened the door by
  // now.
  Seconds(4);
  EXPECT_TRUE(IsShut(flat.door)) << "the bell now only chimes";
  EXPECT_EQ(analytics.Count("Ring To Babushka"), 2);
}

TEST_F(DoorBellTest, ANeighbourWhoAnswersEveryRingComesAgain) {
  bell->again = true;
  for (int ring = 0; ring < 3; ++ring) {
    bell->Ring();
    Seconds(3);
    EXPECT_TRUE(IsOpen(flat.door)) << "ring " << ring;
    // A neighbour who keeps answering leaves the door manual, unlike the once-only case, so each
    // round needs its own ring.
    EXPECT_FALSE(flat.door.door->openByTrigger);
    flat.door.door->Close();
    Seconds(2);
  }
}

TEST_F(DoorBellTest, WalkingAwayCallsOffThePendingAnswerAndAnEverRingingBellCanBeRungAnew) {
  bell->again = true;
  // The player first has to stand at the door, or moving away would not count as leaving it.
  StandAt({0, 0, 0});
  bell->Ring();
  Seconds(1);
  StandAt(FAR_AWAY);
  Seconds(3);
  EXPECT_TRUE(IsShut(flat.door)) << "nobody came";
  bell->Ring();
  // The full two seconds show that the new ring starts its own wait and does not resume the second
  // left over from the first.
  EXPECT_NEAR(SecondsUntilItOpens(), 2, 0.05f);
}

// Sent back before the door ever opened, a once-only neighbour comes again when
// rung again (else the flat stays shut for the game); once the door has opened
// for good, walking away changes nothing.
TEST_F(DoorBellTest, AOnceOnlyNeighbourSentBackBeforeOpeningComesWhenRungAgain) {
  StandAt({0, 0, 0});
  bell->Ring();
  Seconds(1);
  StandAt(FAR_AWAY);
  EXPECT_FALSE(bell->isAnswering());
  Seconds(3);
  EXPECT_TRUE(IsShut(flat.door)) << "nobody came";
  bell->Ring();
  EXPECT_NEAR(SecondsUntilItOpens(), 2, 0.05f);
  Seconds(1);
  StandAt(FAR_AWAY);
  // For a once-only bell the flag stays set after the door has opened, and that is what makes
  // later rings bring nobody.
  EXPECT_TRUE(bell->isAnswering()) << "opened for good: later rings bring nobody";
}

TEST_F(DoorBellTest, AnAutomaticDoorKeepsItsAnswerWhenThePlayerLeaves) {
  flat.door.door->openByTrigger = true;
  bell->Ring();
  StandAt({0, 0, 0});
  StandAt(FAR_AWAY);
  EXPECT_TRUE(bell->isAnswering());
  // The automatic door opens and closes by itself as the player comes and goes. Waiting for that
  // to finish, in less time than the two-second delay, means the next opening can only be the
  // neighbour's answer.
  ASSERT_TRUE(RunUntil([&] { return !flat.door.door->isClosing(); }, 1.5f));
  EXPECT_GT(SecondsUntilItOpens(2), 0) << "the neighbour still comes to the door";
}

TEST_F(DoorBellTest, AStoppedBellOrOneWithoutADoorOnlyChimesAndReports) {
  bell->itsWork = false;
  bell->Ring();
  EXPECT_TRUE(chime->isPlaying());
  EXPECT_EQ(SecondsUntilItOpens(3), -1);
  EXPECT_FALSE(flat.set->IsCurrent());

  // Turns the bell back on, so that the missing door is now the only reason nobody comes.
  bell->itsWork = true;
  bell->doorNeighbor.Reset();
  bell->Ring();
  EXPECT_EQ(analytics.Count("Ring To Babushka"), 2);
  EXPECT_EQ(SecondsUntilItOpens(3), -1);
}

TEST_F(DoorBellTest, AZombiesBellGroansOnEveryRing) {
  CallProbe& groan = bell->gameObject().AddComponent<CallProbe>();
  // Rings twice with no time in between, so the bell must pass "Sound" on for each ring, even
  // while an answer is pending.
  bell->Ring();
  bell->Ring();
  EXPECT_EQ(groan.Count("Sound"), 2) << "the groan itself decides to sound once";
}

}  // namespace
}  // namespace hush
