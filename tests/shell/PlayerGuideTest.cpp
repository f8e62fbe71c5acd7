// What the HUD tells a new player: the goal, the noises left and the way to
// bed, the controls once, the floor, the health and a flash when hurt; and
// the hint under the crosshair.
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "doors/DoorBell.h"
#include "doors/UnlockDoor.h"
#include "platform/kit/PlayerAvatar.h"
#include "platform/kit/WeaponPickupItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/PlayerGuide.h"
#include "shell/UseHint.h"
#include "support/SimWorld.h"
#include "weapons/KeyManager.h"

namespace hush {
namespace {

// Sets up a hub with two noise sources and a player with an avatar, then checks the texts
// PlayerGuide writes and the hint UseHint returns. Most tests follow one pattern: change the hub,
// the avatar or the player's position, run one frame, and read the label. The frame is needed
// because the guide's labels are read after its next update.
class PlayerGuideTest : public SimWorld {
 protected:
  PlayerGuideTest() {
    hub = &Make<GameController>("Hub");
    hub->allNoiseSourcesCount = 2;
    avatar = &Player().AddComponent<PlayerAvatar>();
    Player().transform().SetPosition({0, 7.02f, 0});
  }
  // All labels and the player are assigned before the first Step, so the guide's first frame
  // already finds them. Each call adds another guide to the same world.
  PlayerGuide& MakeGuide() {
    PlayerGuide& guide = Make<PlayerGuide>("Guide");
    guide.goal = &Make<Text>("Goal");
    guide.left = &Make<Text>("Left");
    guide.controls = &Make<Text>("Controls");
    guide.floor = &Make<Text>("Floor");
    guide.health = &Make<Text>("Health");
    guide.hurt = &Make<Image>("Hurt");
    guide.player = avatar;
    Step();
    return guide;
  }

  GameController* hub = nullptr;
  PlayerAvatar* avatar = nullptr;
};

TEST_F(PlayerGuideTest, TheNoisesLeftMoveWithEverySilencedSourceThenItPointsToBed) {
  PlayerGuide& guide = MakeGuide();
  EXPECT_EQ(guide.left->text, "Noises left: 2");
  // The hub counts silenced sources upwards, while the label shows what remains: 2 - 1 = 1. At
  // zero, the way to bed replaces the number.
  hub->CountEliminatedNoiseSources();
  Step();
  EXPECT_EQ(guide.left->text, "Noises left: 1");
  hub->CountEliminatedNoiseSources();
  Step();
  EXPECT_EQ(guide.left->text, "The building sleeps. Go to bed: floor 3, by the stairs");
}

TEST_F(PlayerGuideTest, TheGoalShowsAtTheStartAndTheControlsOnlyInTheFirstGame) {
  PlayerGuide& guide = MakeGuide();
  EXPECT_EQ(guide.goal->text, "Silence every noise in the building, then go to bed");
  EXPECT_EQ(guide.controls->text, PlayerGuide::KEYS);
  EXPECT_TRUE(guide.controls->gameObject().activeSelf());
  Seconds(guide.goalSeconds + 0.1f);
  EXPECT_FALSE(guide.goal->gameObject().activeSelf());
  // Together with the wait above this adds up to controlsSeconds + 0.1. It relies on the controls
  // staying up longer than the goal.
  Seconds(guide.controlsSeconds - guide.goalSeconds);
  EXPECT_FALSE(guide.controls->gameObject().activeSelf());

  // The goal returns for every new guide, but the controls are already hidden after its first
  // frame, as they were shown once on this install.
  PlayerGuide& again = MakeGuide();  // the next game, same install
  EXPECT_TRUE(again.goal->gameObject().activeSelf());
  EXPECT_FALSE(again.controls->gameObject().activeSelf());
}

TEST_F(PlayerGuideTest, ABlowFlashesRedFadesAndTheHealthFollows) {
  PlayerGuide& guide = MakeGuide();
  EXPECT_EQ(guide.health->text, "HEALTH 100");
  EXPECT_EQ(guide.hurt->color.a, 0);
  avatar->ApplyDamage(25);
  Step();
  // The flash fades over time, so the test asks for a lower bound and not an exact alpha.
  EXPECT_GT(guide.hurt->color.a, 0.3f);
  EXPECT_EQ(guide.health->text, "HEALTH 75");
  Seconds(guide.hurtFade + 0.05f);
  // An exact zero, so the fade must stop there and not run below it.
  EXPECT_EQ(guide.hurt->color.a, 0);
}

TEST_F(PlayerGuideTest, TheFloorIsReadFromWhereThePlayerStands) {
  PlayerGuide& guide = MakeGuide();
  // Floors lie 3.5 apart, with the player standing 0.02 above them. The height is rounded down,
  // not to the nearest floor: 8.9 / 3.5 is about 2.5, which gives index 2 and so floor 3. From
  // 17.5 up the label says Roof.
  const std::vector<std::pair<float, std::string>> cases{
      {0.02f, "Floor 1"}, {3.52f, "Floor 2"}, {8.9f, "Floor 3"}, {14.02f, "Floor 5"}, {17.52f, "Roof"}};
  for (const auto& [y, line] : cases) {
    Player().transform().SetPosition({0, y, 0});
    Step();
    EXPECT_EQ(guide.floor->text, line) << y;
  }
}

TEST_F(PlayerGuideTest, TheHintSaysWhatTheUseKeyDoesOrWhyItWillNot) {
  // The key flag is static and survives the test, so it is set before the first check and cleared
  // again at the end.
  KeyManager::keyHave = false;
  const DoorBell& bell = Make<DoorBell>("Bell");
  const UnlockDoor& lock = Make<UnlockDoor>("Lock");
  GameObject& dropped = Make("Dropped");
  dropped.AddComponent<WeaponPickupItem>();
  EXPECT_EQ(UseHint::HintFor(&bell, &bell.gameObject()), "E: ring");
  EXPECT_EQ(UseHint::HintFor(&lock, &lock.gameObject()), UseHint::LOCKED);
  // A pickup is recognised from the object alone, with no usable passed. With neither argument the
  // hint is empty.
  EXPECT_EQ(UseHint::HintFor(nullptr, &dropped), "E: take");
  EXPECT_EQ(UseHint::HintFor(nullptr, nullptr), "");
  KeyManager::keyHave = true;
  EXPECT_EQ(UseHint::HintFor(&lock, &lock.gameObject()), "E: unlock");
  KeyManager::keyHave = false;
}

}  // namespace
}  // namespace hush
