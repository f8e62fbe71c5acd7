// What feeds the tracker and what shows it: a broken prop, a volume the player
// walks into, the lift's inside rides, and a slot's button with its picture.
#include <gtest/gtest.h>

#include "achievements/AchievementsWorld.h"
#include "achievements/EventAch.h"
#include "achievements/ShowAch.h"
#include "achievements/TrigAch.h"
#include "platform/kit/BreakableProp.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/ui/Button.h"

namespace hush {
namespace {

// The tracker is made in the initialiser list, after the base has built its HUD, and one step runs
// before each test body so that the tracker has started.
class AchSourcesTest : public AchievementsWorld {
 protected:
  AchSourcesTest() : tracker(Tracker()) { Step(); }

  // A trigger box five units along x that reports the given achievement; the tests walk things
  // into it.
  GameObject& Volume(int index) {
    GameObject& volume = Make("Niche", {5, 0, 0});
    volume.AddComponent<BoxCollider>().isTrigger = true;
    volume.AddComponent<TrigAch>().index = index;
    return volume;
  }

  // A slot button with its big picture, hidden as a scene starts it.
  ShowAch& Slot(int index) {
    // Every call replaces `big`, so a test always looks at the picture of its latest slot.
    big = &Make("Big", {}, &hud.transform());
    big->AddComponent<RectTransform>();
    auto& picture = big->AddComponent<Image>();
    big->SetActive(false);
    GameObject& button = Make("SlotButton", {}, &hud.transform());
    button.AddComponent<RectTransform>();
    button.AddComponent<Image>();
    auto& show = button.AddComponent<ShowAch>();
    show.index = index;
    show.image = "textures/ach/big.png";
    show.bigImage.Reset(&picture);
    // `show` is a reference, so the lambda's capture refers to the component itself and stays
    // valid after this function returns, for as long as the button's object lives.
    button.AddComponent<Button>().onClick.AddListener([&show] { show.Show(); });
    return show;
  }

  Achievements& tracker;
  GameObject* big = nullptr;
};

// Goes the whole way from damage to analytics: nothing here calls the tracker or EventAch
// directly.
TEST_F(AchSourcesTest, ABrokenPropEarnsItsAchievement) {
  GameObject& statue = Make("Statue", {3, 0, 3});
  statue.AddComponent<BoxCollider>();
  statue.AddComponent<EventAch>().index = static_cast<int>(achEnum::statue);
  statue.AddComponent<BreakableProp>().Damage(10);
  EXPECT_TRUE(tracker.Earned(achEnum::statue));
  EXPECT_EQ(analytics.Count("Get Ach Statue"), 1);
}

// Each bottle is a separate object, so the count has to be kept in the tracker. The message is
// sent by hand, with no breakable prop involved; i == 14 is the fifteenth bottle.
TEST_F(AchSourcesTest, EveryBottleOfTheFifteenCounts) {
  for (int i = 0; i < 15; ++i) {
    GameObject& bottle = Make("Bottle" + std::to_string(i), {0, 0, 2.0f * i});
    bottle.AddComponent<EventAch>().index = static_cast<int>(achEnum::alcostop);
    bottle.SendMessage("Broke");
    EXPECT_EQ(tracker.Earned(achEnum::alcostop), i == 14) << "bottle " << i + 1;
  }
}

// The EventAch keeps its default index, since the rides are told apart by the floor sent with the
// message. Four different floors leave the feat open and the fifth closes it.
TEST_F(AchSourcesTest, TheLiftsRidesReachTheTrackerThroughTheControllersObject) {
  GameObject& lift = Make("Lift");
  lift.AddComponent<EventAch>();
  for (int floor : {1, 2, 3, 4}) lift.SendMessage("GoLift", floor);
  EXPECT_FALSE(tracker.Earned(achEnum::lifter));
  lift.SendMessage("GoLift", 5);
  EXPECT_TRUE(tracker.Earned(achEnum::lifter));
}

TEST_F(AchSourcesTest, TheVolumeAnswersThePlayerOnly) {
  GameObject& niche = Volume(static_cast<int>(achEnum::alien));
  // The cat is made far away and then moved, so that it enters the volume during the physics step
  // instead of starting inside it.
  GameObject& cat = Make("Cat", FAR_AWAY);
  cat.AddComponent<CapsuleCollider>().radius = 0.3f;
  cat.transform().SetPosition({5, 0, 0});
  Step(1, Time::fixedDeltaTime());
  EXPECT_FALSE(tracker.Earned(achEnum::alien));
  // The same volume then answers the player, which shows that the silence before was a refusal and
  // not a dead trigger.
  Enter(niche);
  EXPECT_TRUE(tracker.Earned(achEnum::alien));
}

TEST_F(AchSourcesTest, WithoutAHubTheSourcesDoNothing) {
  // The tracker object still exists; only the way to it through the hub is gone. Both kinds of
  // source are tried, and neither may throw or report.
  GameController::Instance.Reset();
  GameObject& niche = Volume(static_cast<int>(achEnum::mirror));
  Enter(niche);
  Make("Bottle").AddComponent<EventAch>().Broke();
  EXPECT_TRUE(analytics.events().empty());
}

TEST_F(AchSourcesTest, ASlotShowsItsBigPictureOnlyOnceEarned) {
  ShowAch& slot = Slot(static_cast<int>(achEnum::zombie));
  // The same press is made twice, with only the earning in between, so the difference must come
  // from the tracker's answer.
  Press(slot.gameObject());
  EXPECT_FALSE(big->activeSelf()) << "an unearned slot ignores the tap";
  tracker.GetAch(achEnum::zombie);
  Press(slot.gameObject());
  EXPECT_TRUE(big->activeSelf());
  EXPECT_EQ(big->GetComponent<Image>()->sprite, "textures/ach/big.png");
}

TEST_F(AchSourcesTest, ASlotOfNoAchievementNeverShows) {
  // The two ids lie just outside 0 to 15. Everything is earned first, so a slot that stays hidden
  // does so because of its id and not because a feat is missing.
  for (int id : {-1, 16}) {
    for (int i = 0; i < ACH_COUNT; ++i) tracker.GetAch(i);
    Slot(id).Show();
    EXPECT_FALSE(big->activeSelf()) << id;
  }
}

}  // namespace
}  // namespace hush
