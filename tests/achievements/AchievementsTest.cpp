// The achievements: what earns each one, what is kept and reported, the
// pop-up that flies into the panel, and the panel that slides out and back.
#include <gtest/gtest.h>

#include <cmath>

#include "achievements/AchievementsWorld.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/services/PrefStore.h"

namespace hush {
namespace {

using AchievementsTest = AchievementsWorld;

// --- what earns each achievement ------------------------------------------------------

struct Feat {
  // The achievement's number, also its place in the slots; `event` is the name reported to
  // analytics and `key` the one stored on the device.
  int id;
  int calls;  // the call that earns it
  const char* event;
  const char* key;
};

// Joins the world fixture with a Feat parameter, so each feat below runs as its own test in a
// fresh world.
class EarningTest : public AchievementsTest, public ::testing::WithParamInterface<Feat> {};

TEST_P(EarningTest, EarnsOnItsCallAndNeverAgain) {
  const Feat feat = GetParam();
  Achievements& ach = Tracker();
  Step();
  // Makes one call fewer than needed: 14 for the bottles, none at all for a feat that takes a
  // single call.
  for (int i = 1; i < feat.calls; ++i) ach.GetAch(feat.id);
  EXPECT_FALSE(ach.Earned(feat.id)) << feat.calls - 1 << " calls are not enough";
  EXPECT_EQ(analytics.Count(feat.event), 0);
  ach.GetAch(feat.id);
  EXPECT_TRUE(ach.Earned(feat.id));
  EXPECT_EQ(analytics.Count(feat.event), 1);
  EXPECT_EQ(PrefStore::Instance().GetInt(feat.key), 1);
  // Twenty further calls are more than the largest count, 15, so a counter that started over would
  // be caught reporting a second time.
  for (int i = 0; i < 20; ++i) ach.GetAch(feat.id);
  EXPECT_EQ(analytics.Count(feat.event), 1) << "earned once per device";
  EXPECT_EQ(analytics.events().size(), 1u) << "no other feat is touched";
}

// Number 3, the lift's, is left out because it is earned through GoLift and has its own test.
// Feat{11, 3, ...} reads: two calls leave it open and the third earns it.
INSTANTIATE_TEST_SUITE_P(
    EveryFeat, EarningTest,
    ::testing::Values(Feat{0, 1, "Get Ach Statue", "AchStatue"}, Feat{1, 1, "Get Ach Wall", "AchWall"},
                      Feat{2, 1, "Get Ach Painter", "AchBrush"}, Feat{4, 15, "Get Ach AlcoStop", "AchAlco"},
                      Feat{5, 1, "Get Ach Dogs", "AchDogs"}, Feat{6, 1, "Get Ach Washers", "AchWashers"},
                      Feat{7, 2, "Get Ach PeeGuys", "AchBadguys"}, Feat{8, 1, "Get Ach Cat", "AchCat"},
                      Feat{9, 2, "Get Ach Broken Heart", "AchHeart"}, Feat{10, 1, "Get Ach Zombie", "AchZombie"},
                      Feat{11, 3, "Get Ach Narco", "AchWeed"}, Feat{12, 1, "Get Ach Crime", "AchCrime"},
                      Feat{13, 1, "Get Ach Alien", "AchAlien"}, Feat{14, 1, "Get Ach Another World", "AchMirror"},
                      Feat{15, 1, "Get Ach Annihilation", "AchBoom"}));

TEST_F(AchievementsTest, TheLiftsIdAndIdsOutsideTheSixteenDoNothing) {
  Achievements& ach = Tracker();
  Step();
  // Covers the lift's own id, both neighbours of the valid range, a far one and the smallest int.
  // That last is written as a subtraction because 2147483648 does not fit an int literal.
  for (int id : {3, -1, 16, 1000, -2147483647 - 1}) ach.GetAch(id);
  // Gives a wrongly started pop-up or a late write some frames to show itself before the checks.
  Step(10);
  EXPECT_TRUE(analytics.events().empty());
  EXPECT_TRUE(prefWrites.empty());
  EXPECT_FALSE(ach.Earned(achEnum::lifter));
  EXPECT_EQ(ach.State(), Achievements::stateEnum::empty);
  EXPECT_FALSE(current->gameObject().activeSelf());
}

TEST_F(AchievementsTest, LifterNeedsInsideRidesToAllFiveFloorsInOneGame) {
  Achievements& ach = Tracker();
  Step();
  // Seven calls but only four different floors, 5, 3, 1 and 4, so counting calls instead of floors
  // would fail here. The order of the floors does not matter.
  for (int floor : {5, 3, 0, 6, -1, 1, 4}) ach.GoLift(floor);
  EXPECT_FALSE(ach.Earned(achEnum::lifter)) << "floor 2 is missing; 0, 6 and -1 are no floors";
  ach.GoLift(2);
  EXPECT_TRUE(ach.Earned(achEnum::lifter));
  EXPECT_EQ(analytics.Count("Get Ach Lifter"), 1);
  EXPECT_EQ(PrefStore::Instance().GetInt("AchLifter"), 1);
  // A second full round must not report the feat again.
  for (int floor = 1; floor <= 5; ++floor) ach.GoLift(floor);
  EXPECT_EQ(analytics.Count("Get Ach Lifter"), 1);
}

TEST_F(AchievementsTest, ANewSceneReadsWhatIsEarnedAndCountsAgainFromZero) {
  {
    Achievements& ach = Tracker();
    Step();
    // Leaves the bottles at 14 of 15 and the weed at 2 of 3. If counts outlived the scene, the
    // single calls at the end of the test would earn both.
    for (int i = 0; i < 14; ++i) ach.GetAch(achEnum::alcostop);
    ach.GetAch(achEnum::weed);
    ach.GetAch(achEnum::weed);
    ach.GetAch(achEnum::cat);
  }
  // Ends the old scene. The panel takes its slots and targets with it, while the HUD, the resting
  // places and the pop-up icon stay for the new tracker.
  Destroy(*FindObject("Hub"));
  Destroy(*panel);
  Step();
  panel = &Element("Panel", {0, -250}, &hud);
  // The old pointers lead to destroyed objects, and Wire reads both lists from index 0, so they
  // must be emptied before Tracker fills them again.
  targets.clear();
  slots.clear();
  Achievements& again = Tracker();
  Step();
  EXPECT_TRUE(again.Earned(achEnum::cat));
  EXPECT_EQ(slots[8]->sprite, "textures/ach/cat.png") << "an earned slot shows its icon from the start";
  // Fourteen bottles leave no trace in the slot; only an earned feat changes its picture.
  EXPECT_EQ(slots[4]->sprite, SCENE_PICTURE);
  again.GetAch(achEnum::alcostop);
  again.GetAch(achEnum::weed);
  EXPECT_FALSE(again.Earned(achEnum::alcostop)) << "the bottles are counted anew";
  EXPECT_FALSE(again.Earned(achEnum::weed));
}

TEST_F(AchievementsTest, WithNoKeysStoredNothingIsEarnedAndSlotsKeepTheScenePicture) {
  // The baseline for the tests that store keys first: the same start with an empty store.
  Achievements& ach = Tracker();
  Step();
  for (int i = 0; i < ACH_COUNT; ++i) {
    EXPECT_FALSE(ach.Earned(i)) << i;
    EXPECT_EQ(slots[i]->sprite, SCENE_PICTURE) << i;
  }
}

TEST_F(AchievementsTest, OnlyTheValueOneCountsAsEarned) {
  // The keys are written before the tracker is made because it reads them as it starts. A 2 and
  // the text "1" both have to be refused.
  PrefStore::Instance().SetInt("AchZombie", 1);
  PrefStore::Instance().SetInt("AchAlien", 2);
  PrefStore::Instance().SetString("AchBoom", "1");
  Achievements& ach = Tracker();
  Step();
  EXPECT_TRUE(ach.Earned(achEnum::zombie));
  EXPECT_FALSE(ach.Earned(achEnum::alien));
  EXPECT_FALSE(ach.Earned(achEnum::boom));
}

// --- the pop-up -----------------------------------------------------------------------

TEST_F(AchievementsTest, TheIconGrowsWaitsAndFliesIntoItsSlot) {
  Achievements& ach = Tracker();
  Step();
  ach.GetAch(achEnum::dogs);
  EXPECT_TRUE(current->gameObject().activeSelf());
  EXPECT_EQ(current->sprite, "textures/ach/dogs.png");
  // The icon begins at the tracker's own start scale, checked before any time has passed.
  EXPECT_EQ(current->transform().localScale(), ach.tmpV3);
  EXPECT_EQ(ach.State(), Achievements::stateEnum::scaled);
  // Half of the half-second growth. The bounds are loose so that the check asks for a size in
  // between, not for an exact frame.
  Seconds(0.25f);
  const float halfway = current->transform().localScale().x;
  EXPECT_GT(halfway, 0.55f);
  EXPECT_LT(halfway, 0.95f);
  // The waits add up to 0.55 s here, just past the growth, then to 3.05 s, just past the start of
  // the flight, and to 6.05 s, when the icon must have landed.
  Seconds(0.3f);
  EXPECT_EQ(ach.State(), Achievements::stateEnum::waited) << "full size after half a second";
  EXPECT_NEAR(current->transform().localScale().x, 1, 1e-5);
  Seconds(2.5f);
  EXPECT_EQ(ach.State(), Achievements::stateEnum::moved) << "the flight starts three seconds in";
  EXPECT_EQ(slots[5]->sprite, SCENE_PICTURE) << "the slot fills only when the icon lands";
  Seconds(3);
  EXPECT_EQ(ach.State(), Achievements::stateEnum::empty);
  EXPECT_FALSE(current->gameObject().activeSelf());
  EXPECT_EQ(slots[5]->sprite, "textures/ach/dogs.png");
}

TEST_F(AchievementsTest, ASecondFeatCutsTheFirstPopUpShort) {
  Achievements& ach = Tracker();
  Step();
  ach.GetAch(achEnum::statue);
  // One second in, the first icon is still waiting, so its landing has to be forced by the second
  // feat.
  Seconds(1);
  ach.GetAch(achEnum::wall);
  EXPECT_EQ(slots[0]->sprite, "textures/ach/statue.png") << "the first icon drops into its slot at once";
  EXPECT_EQ(current->sprite, "textures/ach/wall.png");
  EXPECT_EQ(ach.State(), Achievements::stateEnum::scaled);
  // This is 3.5 s after the first feat but 2.5 s after the second, so a timer left over from the
  // first would already have started the flight.
  Seconds(2.5f);
  EXPECT_NE(ach.State(), Achievements::stateEnum::moved) << "the wait starts over with the second feat";
  Seconds(4);
  EXPECT_EQ(ach.State(), Achievements::stateEnum::empty);
  EXPECT_EQ(slots[1]->sprite, "textures/ach/wall.png");
  // The icon is hidden after landing but stays where it landed, so its place can still be
  // compared.
  EXPECT_EQ(Place(*current->GetComponent<RectTransform>()), Place(*targets[1])) << "landed on the wall's place";
}

// The flight's distance is 0 here; paused the moment it starts, no game time
// passes either, so a division would be 0 by 0.
TEST_F(AchievementsTest, AnIconWhoseTargetIsItsStartLandsInsteadOfFreezing) {
  Achievements& ach = Tracker();
  Step();
  // Puts the start of the flight on the alien's own landing place, number 13, which makes the
  // distance zero.
  ach.originPosition = {Place(*targets[13]).x, Place(*targets[13]).y, 0};
  ach.GetAch(achEnum::alien);
  while (ach.State() != Achievements::stateEnum::moved && Time::time() < 10) Step();
  // Paused as soon as the loop sees the flight begin; the loop's limit of 10 s keeps a flight that
  // never starts from hanging the test.
  Time::SetTimeScale(Time::PAUSED);
  Step(2);
  EXPECT_EQ(ach.State(), Achievements::stateEnum::empty);
  EXPECT_EQ(slots[13]->sprite, "textures/ach/alien.png");
  // Asked with isnan because a NaN is unequal to everything, itself included, and would stay in
  // the transform once written.
  const Vector2 p = Place(*current->GetComponent<RectTransform>());
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
  EXPECT_FALSE(std::isnan(current->transform().localScale().x));
}

// --- the panel ------------------------------------------------------------------------

TEST_F(AchievementsTest, ThePanelTucksAwayAfterAWhileAndComesOutForEveryPopUp) {
  Achievements& ach = Tracker();
  // The two resting places are 80 units apart; this speed is meant to let the one-second waits
  // below cover a whole slide.
  ach.speedPanel = 400;
  Step();
  EXPECT_FALSE(ach.PanelIn());
  // Longer than the auto-close time, yet only PanelIn is checked: it tells which way the panel is
  // bound, not that it has arrived. The place is compared a second later.
  Seconds(3.5f);
  EXPECT_TRUE(ach.PanelIn()) << "tucked away after timeForAutoClosePanel";
  Seconds(1);
  EXPECT_EQ(Place(*panel), Place(*FindObject("PanIn")->GetComponent<RectTransform>()));
  ach.GetAch(achEnum::mirror);
  EXPECT_FALSE(ach.PanelIn()) << "the pop-up brings the panel out";
  Seconds(1);
  EXPECT_EQ(Place(*panel), Place(*FindObject("PanOut")->GetComponent<RectTransform>()));
  // The pop-up still owns the panel here, about one second after the feat.
  ach.MoveAchPanel();
  EXPECT_FALSE(ach.PanelIn()) << "the button does nothing during a pop-up";
  // Brings the time since the feat to 6.1 s, past the landing. The auto-close wait then starts
  // afresh, so another 3.5 s are needed before the panel goes in.
  Seconds(5.1f);
  EXPECT_EQ(ach.State(), Achievements::stateEnum::empty);
  EXPECT_FALSE(ach.PanelIn()) << "it stays out a while after the landing";
  Seconds(3.5f);
  EXPECT_TRUE(ach.PanelIn());
}

TEST_F(AchievementsTest, TheAchievementsKeySlidesThePanel) {
  Achievements& ach = Tracker();
  Step();
  InputSystem::SetAction(Input::ACHIEVEMENTS, true);
  Step();
  // The key has to be let go for a step, or the next press would not count as a new one.
  InputSystem::SetAction(Input::ACHIEVEMENTS, false);
  Step();
  EXPECT_TRUE(ach.PanelIn());
  // The slide is still under way at the second press, so the test shows that the key turns a
  // moving panel round.
  EXPECT_TRUE(ach.PanelMove());
  InputSystem::SetAction(Input::ACHIEVEMENTS, true);
  Step();
  EXPECT_FALSE(ach.PanelIn());
}

// Paused, game time stands still: a slide of no distance started then must
// not divide 0 by 0 and leave the panel on NaN.
TEST_F(AchievementsTest, APanelWithBothPlacesTheSameStopsSlidingAtOnceEvenPaused) {
  Achievements& ach = Tracker();
  // Both ends now name the same element, so any slide has zero distance to cover.
  ach.panIn.Reset(ach.panOut.Get());
  // The tracker starts in running time; only the slide itself is started during the pause.
  Step();
  Time::SetTimeScale(Time::PAUSED);
  ach.MoveAchPanel();
  Step(3);
  // PanelMove has to end without game time passing, so arrival must be judged by distance and not
  // by elapsed time.
  EXPECT_FALSE(ach.PanelMove());
  const Vector2 p = Place(*panel);
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
  EXPECT_EQ(p, Place(*ach.panOut));
}

}  // namespace
}  // namespace hush
