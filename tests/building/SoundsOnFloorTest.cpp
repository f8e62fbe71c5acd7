// The soundscape as the player hears it: the floor they are on loud, the
// floor left by the stairs at half, the floor left by the lift silent.
#include <gtest/gtest.h>

#include "BuildingWorld.h"
#include "platform/engine/Registry.h"
#include "platform/physics/CapsuleCollider.h"

namespace hush {
namespace {

// Changes floors by two routes, the staircase triggers through Cross and the lift's SoundOn and
// SoundOff, and reads the result from the emitters' volumes. Volumes are indexed by floor, with
// slot 0 unused and expected to be 0. Full is 0.8, half 0.4 and an extra 0.3. Fades move by about
// 1 per second, so the 1.1 s waits let the longest of them, 0.8, run to its end.
class SoundsOnFloorTest : public BuildingWorld {
 protected:
  static constexpr float FULL = MAIN_VOLUME;
  static constexpr float HALF = MAIN_VOLUME / 2;
  static constexpr float EXTRA = EXTRA_VOLUME / 2;  // extras are brought in at half their scene level
};

TEST_F(SoundsOnFloorTest, TheGameStartsWithOnlyFloorThreeAudible) {
  EXPECT_EQ(Volumes(), (std::array<float, 6>{0, 0, 0, FULL, 0, 0}));
  EXPECT_EQ(soundscape->CurrentFloorNumber(), 3);
  EXPECT_FLOAT_EQ(extraHigh->volume, EXTRA_VOLUME) << "extras keep their scene volume until a fade moves them";
  // stairs[2] joins floors 3 and 4, so its high floor is 4, the one with extras: 0.6 in the scene
  // gives 0.3 here.
  EXPECT_EQ(stairs[2]->highFloor.volDopHigh, std::vector<float>{EXTRA});
  EXPECT_EQ(stairs[2]->highFloor.volumes, std::vector<float>{FULL}) << "the scene's level is the full one";
}

TEST_F(SoundsOnFloorTest, GoingUpTheStairsFadesTheNewFloorUpAndTheOldOneToHalfInAboutASecond) {
  Cross(3, true);
  EXPECT_EQ(soundscape->CurrentFloorNumber(), 4);
  Seconds(0.2f);
  EXPECT_NEAR(Volume(4), 0.2f, 0.03f) << "rising by the frame step, about 1 per second";
  EXPECT_NEAR(Volume(3), FULL - 0.2f, 0.03f);
  // 1.1 s after the crossing: the rise of 0.8 and the fall of 0.4 are both over. The exact
  // comparison also shows that fades land on their targets without overshooting.
  Seconds(0.9f);
  EXPECT_EQ(Volumes(), (std::array<float, 6>{0, 0, 0, HALF, FULL, 0}));
  EXPECT_FLOAT_EQ(extraHigh->volume, EXTRA) << "the extra for arriving from below comes in at half";
  EXPECT_FLOAT_EQ(extraLow->volume, EXTRA_VOLUME) << "the other extra is left alone";
  Seconds(5);
  EXPECT_FLOAT_EQ(Volume(3), HALF) << "the floor left stays at half";
}

TEST_F(SoundsOnFloorTest, GoingDownBringsInTheOtherExtrasAndTakesTheLeftFloorsOnesOut) {
  Cross(3, true);
  // Floor 4 has to be entered from above for its other extra to come in, so the player first goes
  // on up to 5.
  Cross(4, true);
  Seconds(1.1f);
  Cross(4, false);  // back down from 5 to 4
  Seconds(1.1f);
  EXPECT_EQ(soundscape->CurrentFloorNumber(), 4);
  EXPECT_EQ(Volumes(), (std::array<float, 6>{0, 0, 0, HALF, FULL, HALF}));
  EXPECT_FLOAT_EQ(extraLow->volume, EXTRA);
  Cross(3, false);
  Seconds(1.1f);
  EXPECT_EQ(Volumes(), (std::array<float, 6>{0, 0, 0, FULL, HALF, HALF}));
  EXPECT_FLOAT_EQ(extraHigh->volume, 0) << "leaving downwards takes the from-below extra out";
  EXPECT_FLOAT_EQ(extraLow->volume, EXTRA) << "and leaves the from-above one";
}

TEST_F(SoundsOnFloorTest, ASecondChangeWithinASecondFinishesTheFirstFadesAtOnce) {
  Cross(3, true);
  Seconds(0.3f);
  // Makes sure floor 4 is still in mid-fade, at about 0.3 of 0.8; otherwise the jump checked below
  // would prove nothing.
  ASSERT_LT(Volume(4), 0.5f);
  Cross(4, true);
  // The second change's first step has already run at the crossing.
  EXPECT_FLOAT_EQ(Volume(3), HALF) << "floor 3 jumped to the end of its fade down";
  EXPECT_NEAR(Volume(4), FULL, 0.05f) << "floor 4 jumped to full, then began fading down";
  EXPECT_FLOAT_EQ(extraHigh->volume, EXTRA);
  Seconds(1.1f);
  EXPECT_EQ(Volumes(), (std::array<float, 6>{0, 0, 0, HALF, HALF, FULL}));
  // Leaving floor 4 upwards takes out the extra for arrivals from above, the mirror of leaving it
  // downwards.
  EXPECT_FLOAT_EQ(extraLow->volume, 0);
}

TEST_F(SoundsOnFloorTest, SteppingBackOutOnTheSideOfEntryChangesNothing) {
  const auto before = Volumes();
  // Tries both sides: entry from lower x first, then from greater x.
  StepInAndBack(3, true);
  StepInAndBack(3, false);
  Seconds(1.1f);
  EXPECT_EQ(Volumes(), before);
  EXPECT_EQ(soundscape->CurrentFloorNumber(), 3);
}

TEST_F(SoundsOnFloorTest, StairsLeaveAFloorAtHalfTheLiftLeavesItSilent) {
  Cross(3, true);
  Seconds(1.1f);
  // The lift's two halves, called directly: off for the floor left, on for the floor reached.
  // Floor 3 keeps the half level the stairs gave it, as SoundOff touches just the floor it is
  // given.
  soundscape->SoundOff(4);
  Seconds(1.1f);
  soundscape->SoundOn(2);
  Seconds(1.1f);
  EXPECT_EQ(Volumes(), (std::array<float, 6>{0, 0, FULL, HALF, 0, 0}));
  EXPECT_FLOAT_EQ(extraHigh->volume, 0) << "the lift takes all of a floor's emitters out";
  EXPECT_FLOAT_EQ(extraLow->volume, 0);
  EXPECT_EQ(soundscape->CurrentFloorNumber(), 2);
}

TEST_F(SoundsOnFloorTest, ALiftArrivalBringsInAllOfTheFloorsEmitters) {
  // The extras fade down here, from their scene level of 0.6 to 0.3, while the main emitter rises
  // from 0.
  soundscape->SoundOn(4);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(Volume(4), FULL);
  EXPECT_FLOAT_EQ(extraHigh->volume, EXTRA);
  EXPECT_FLOAT_EQ(extraLow->volume, EXTRA);
}

TEST_F(SoundsOnFloorTest, FloorsOutsideOneToFiveAreIgnored) {
  for (int floor : {0, 6, -1}) {
    soundscape->SoundOn(floor);
    soundscape->SoundOff(floor);
    Seconds(1.1f);
    EXPECT_EQ(Volumes(), (std::array<float, 6>{0, 0, 0, FULL, 0, 0})) << floor;
    EXPECT_EQ(soundscape->CurrentFloorNumber(), 3) << floor;
  }
}

TEST_F(SoundsOnFloorTest, AtHalfSpeedAFadeTakesAboutTwoSeconds) {
  Time::SetTimeScale(0.5f);
  Cross(3, true);
  // 1.0 s of waiting at half speed is 0.5 of game time, so the volume is 0.5. It reaches 0.75
  // after 1.5 s and would pass 0.8 at 1.6 s, before the last check at 1.7 s.
  Seconds(1.0f);
  EXPECT_NEAR(Volume(4), 0.5f, 0.03f) << "half the step per frame";
  Seconds(0.5f);
  EXPECT_NEAR(Volume(4), 0.75f, 0.03f);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(Volume(4), FULL);
  EXPECT_FLOAT_EQ(Volume(3), HALF);
}

// Bigger steps, but each waits its own length of real time: still about a second.
TEST_F(SoundsOnFloorTest, AtDoubleSpeedAFadeStillTakesAboutASecondOfRealTime) {
  Time::SetTimeScale(2);
  Cross(3, true);
  Seconds(0.5f);
  EXPECT_NEAR(Volume(4), 0.5f, 0.05f);
  // 0.85 s in all, just past the 0.8 s that a rise to 0.8 needs at 1 per second.
  Seconds(0.35f);
  EXPECT_FLOAT_EQ(Volume(4), FULL);
}

TEST_F(SoundsOnFloorTest, WithoutAHubTheTriggersChangeNothing) {
  Destroy(*FindObject("Hub"));
  // Lets the destruction take effect before the crossing; the triggers reach the soundscape
  // through the hub.
  Step();
  Cross(3, true);
  Seconds(1.1f);
  EXPECT_EQ(Volumes(), (std::array<float, 6>{0, 0, 0, FULL, 0, 0}));
}

// --- the rating prompt ---------------------------------------------------------------------

// Counts the calls the shell's prompt would get through its RatePrompt side.
class RatePromptProbe : public SceneScript, public RatePrompt {
 public:
  static inline int calls = 0;
  void StartRatePanel() override { ++calls; }
};

TEST_F(SoundsOnFloorTest, EveryEntryAsksTheRatingPromptWhetherOrNotTheFloorChanges) {
  StepInAndBack(2, true);  // before the prompt exists: skipped quietly
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
  Make("RatePrompt").AddComponent<RatePromptProbe>();
  // The count is static and so outlives a single probe; it starts from zero here.
  RatePromptProbe::calls = 0;
  StepInAndBack(2, true);
  Cross(3, true);
  // One entry that turned back and one that changed floors: one call each.
  EXPECT_EQ(RatePromptProbe::calls, 2);
  GameObject& cat = Make("Cat", FAR_AWAY);
  // A collider gives the triggers something to notice, so it is the check for the player that
  // turns the cat away.
  cat.AddComponent<CapsuleCollider>().radius = 0.3f;
  Cross(4, true, &cat);
  EXPECT_EQ(RatePromptProbe::calls, 2) << "only the player counts";
  EXPECT_EQ(soundscape->CurrentFloorNumber(), 4) << "nor does anyone else change floors";
}

}  // namespace
}  // namespace hush
