// Scene toggles: room timers, switch-offs behind the player, self-switching
// effects, the camera's layers on a passage, and doors that follow an animator.
#include <nlohmann/json.hpp>

#include "DoorsWorld.h"
#include "doors/DisableByTime.h"
#include "doors/DisableObjects.h"
#include "doors/DoorBell.h"
#include "doors/EnableAfterTime.h"
#include "doors/LayersSwitcher.h"
#include "doors/OpenDoor.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"

namespace hush {
namespace {

// Puts the scene's switching components into a simulated world and reads back which objects are
// active, what mask the camera holds and what an animator's bool says. Timer tests only move the
// clock, with Step and Seconds. Zone tests hang a component on a trigger box from Volume and walk
// the player in and out with StandAt, so entering and leaving drive the change. Two derived
// fixtures reuse Volume, one for the camera's passage and one for a door tied to an animator.
class SceneTogglesTest : public DoorsWorld {
 protected:
  // Sides of 2 put the faces one unit from `at`, so a player at x = 5 or -5 is clearly outside. A
  // trigger reports overlaps without blocking, so the player can stand in it.
  BoxCollider& Volume(const std::string& name, Vector3 at) {
    BoxCollider& box = Make<BoxCollider>(name, at);
    box.size = {2, 2, 2};
    box.isTrigger = true;
    return box;
  }
};

// --- room timers ---------------------------------------------------------------------

TEST_F(SceneTogglesTest, ATimerAtZeroFiresOnTheFirstStepThatMovesTheClock) {
  EnableAfterTime& timers = Make<EnableAfterTime>("Timers");
  GameObject& lamp = Make("Lamp");
  lamp.SetActive(false);
  timers.rooms.push_back({.objsEn = {&lamp}});
  // Frames of zero length: a timer already due must still wait until the clock moves.
  Step(3, 0);
  EXPECT_FALSE(lamp.activeSelf()) << "no time has passed yet";
  Step(1);
  EXPECT_TRUE(lamp.activeSelf());
}

TEST_F(SceneTogglesTest, FiringWakesTheRoomAndItsBell) {
  EnableAfterTime& timers = Make<EnableAfterTime>("Timers");
  // The component removes itself after firing, so its end is read through a Ref, which turns
  // false, and not through the plain reference.
  const Ref<EnableAfterTime> timersLeft(&timers);
  GameObject& lamp = Make("Lamp");
  GameObject& radio = Make("Radio");
  GameObject& sign = Make("DoNotDisturb");
  lamp.SetActive(false);
  radio.SetActive(false);
  DoorBell& bell = Make<DoorBell>("Bell");
  bell.itsWork = false;
  // The null sits between two real objects: radio waking later shows that a gap in the list does
  // not stop the rest.
  timers.rooms.push_back({.objsEn = {&lamp, nullptr, &radio}, .objDis = &sign, .bell = &bell, .timer = 1});
  Seconds(0.9f);
  EXPECT_FALSE(lamp.activeSelf());
  EXPECT_FALSE(bell.itsWork);
  Seconds(0.2f);
  EXPECT_TRUE(lamp.activeSelf());
  EXPECT_TRUE(radio.activeSelf());
  EXPECT_FALSE(sign.activeSelf());
  EXPECT_TRUE(bell.itsWork);
  EXPECT_FALSE(timersLeft) << "its only room has fired, so the list is gone";
}

TEST_F(SceneTogglesTest, TimersFireInTurnAndTheListGoesWhenAllHaveFired) {
  GameObject& holder = Make("Timers");
  EnableAfterTime& timers = holder.AddComponent<EnableAfterTime>();
  GameObject& early = Make("Early");
  GameObject& late = Make("Late");
  // The later timer is listed first, so the firing order must come from the times and not from the
  // place in the list. At 1.5 s only the 1 s room is due; at 2.5 s both are.
  timers.rooms.push_back({.objDis = &late, .timer = 2});
  timers.rooms.push_back({.objDis = &early, .timer = 1});
  Seconds(1.5f);
  EXPECT_FALSE(early.activeSelf());
  EXPECT_TRUE(late.activeSelf());
  EXPECT_NE(holder.GetComponent<EnableAfterTime>(), nullptr) << "one timer still waits";
  Seconds(1);
  EXPECT_FALSE(late.activeSelf());
  Step();
  EXPECT_EQ(holder.GetComponent<EnableAfterTime>(), nullptr);
}

TEST_F(SceneTogglesTest, AnAlreadyOpenTimerDoesNotFireAgain) {
  GameObject& holder = Make("Timers");
  EnableAfterTime& timers = holder.AddComponent<EnableAfterTime>();
  GameObject& sign = Make("Sign");
  timers.rooms.push_back({.objDis = &sign, .open = true});
  // A room still waiting at 5 s keeps the list alive during the second that is tested, so the sign
  // stays on because of its open flag and not because the component has gone.
  timers.rooms.push_back({.timer = 5});
  Seconds(1);
  EXPECT_TRUE(sign.activeSelf());
}

TEST_F(SceneTogglesTest, AnEmptyTimerListRemovesItselfOnItsFirstFrame) {
  GameObject& holder = Make("Timers");
  holder.AddComponent<EnableAfterTime>();
  Step();
  EXPECT_EQ(holder.GetComponent<EnableAfterTime>(), nullptr);
}

// --- switch-offs behind the player ------------------------------------------------------

TEST_F(SceneTogglesTest, EachExitSwitchesTheListOffASecondLater) {
  BoxCollider& corner = Volume("Corner", {0, 0, 0});
  DisableObjects& behind = corner.gameObject().AddComponent<DisableObjects>();
  GameObject& crate = Make("Crate");
  GameObject& barrel = Make("Barrel");
  behind.gos = {&crate, &barrel};

  std::vector<float> exits, offs;
  // The clock is read after StandAt returns, so an exit time is exact only to within the 0.03 s
  // allowed below.
  const auto walkThrough = [&] {
    StandAt({0, 0, 0});
    StandAt(FAR_AWAY);
    exits.push_back(Time::time());
  };
  walkThrough();
  // The second exit falls inside the first one's one-second wait. Two switch-offs, each a second
  // after its own exit, show that neither wait replaces the other.
  Seconds(0.5f);
  walkThrough();
  for (int i = 0; i < 150; ++i) {
    Step();
    // The crate is put back on in the same pass, so each switch-off adds one time to offs and not
    // one for every later step.
    if (crate.activeSelf()) continue;
    EXPECT_FALSE(barrel.activeSelf());
    offs.push_back(Time::time());
    crate.SetActive(true);  // put back, to see the second switch-off
    barrel.SetActive(true);
  }
  // Must stop the test on a wrong count, since the next lines index both entries.
  ASSERT_EQ(offs.size(), 2u);
  EXPECT_NEAR(offs[0] - exits[0], 1, 0.03f);
  EXPECT_NEAR(offs[1] - exits[1], 1, 0.03f);
}

TEST_F(SceneTogglesTest, OnlyThePlayerLeavingCounts) {
  BoxCollider& corner = Volume("Corner", {0, 0, 0});
  DisableObjects& behind = corner.gameObject().AddComponent<DisableObjects>();
  GameObject& crate = Make("Crate");
  behind.gos = {&crate};
  BoxCollider& cat = Make<BoxCollider>("Cat", {0, 0, 0});
  cat.size = {0.3f, 0.3f, 0.3f};
  // Fixed steps let physics see the cat inside first; without that, moving it away would be no
  // exit at all.
  Step(2, Time::fixedDeltaTime());
  cat.transform().SetPosition({30, 0, 0});
  Seconds(2);
  EXPECT_TRUE(crate.activeSelf());
}

TEST_F(SceneTogglesTest, ASelfSwitchingObjectWaitsAFullDelayAfterItsLastSwitchOn) {
  GameObject& flash = Make("Flash");
  // Off before the component is added, so the first wait starts at the switch-on below, with a
  // delay of 2 and not the default 5.
  flash.SetActive(false);
  DisableByTime& timer = flash.AddComponent<DisableByTime>();
  EXPECT_EQ(timer.delay, 5);
  timer.delay = 2;
  flash.SetActive(true);
  Seconds(1.5f);
  flash.SetActive(false);
  flash.SetActive(true);
  // 1.5 + 1.9 = 3.4 s after the first switch-on, past its 2 s delay, but only 1.9 s after the
  // second. The next 0.2 s makes that 2.1.
  Seconds(1.9f);
  EXPECT_TRUE(flash.activeSelf()) << "the first wait was called off with the switch-off";
  Seconds(0.2f);
  EXPECT_FALSE(flash.activeSelf());
}

// --- the camera on a passage ---------------------------------------------------------------

struct PassageCase {
  const char* label;
  // The walk goes from fromX through 0 to toX, so the sign of toX tells which side the player
  // leaves by.
  float fromX, toX;
  int expectedMask;
};

class LayersSwitcherTest : public SceneTogglesTest, public ::testing::WithParamInterface<PassageCase> {};

// START shares no bit with the others, so an untouched camera cannot pass. LABYR and BACK overlap
// in the lowest bit, so whole masks are compared.
constexpr int LABYR = 0b0011, BACK = 0b0101, START = 0b1000;

TEST_P(LayersSwitcherTest, TheCameraDrawsBackInsideAndLabyrOnlyAfterLeavingTowardLowerX) {
  const PassageCase c = GetParam();
  Camera& cam = Make<Camera>("Camera");
  cam.cullingMask = START;
  LayersSwitcher& passage = Volume("Passage", {0, 0, 0}).gameObject().AddComponent<LayersSwitcher>();
  passage.cam = &cam;
  passage.labyr = LABYR;
  passage.back = BACK;
  StandAt({c.fromX, 0, 0});
  StandAt({0, 0, 0});
  EXPECT_EQ(cam.cullingMask, BACK) << c.label;
  StandAt({c.toX, 0, 0});
  EXPECT_EQ(cam.cullingMask, c.expectedMask) << c.label;
}

// The middle walk enters and leaves on the same side, which shows that the side of the exit
// decides and not a full crossing.
INSTANTIATE_TEST_SUITE_P(Walks, LayersSwitcherTest,
                         ::testing::Values(PassageCase{"toward greater x", -5, 5, BACK},
                                           PassageCase{"back out toward lower x", -5, -5, LABYR},
                                           PassageCase{"through toward lower x", 5, -5, LABYR}));

// --- animated doors ---------------------------------------------------------------------------

class AnimatedDoorTest : public SceneTogglesTest {
 protected:
  // The controller has one state and no transitions, as these tests read only its "open" bool. The
  // animator sits on an object apart from the zone, so the door reaches it only through its
  // pointer.
  AnimatedDoorTest() {
    std::string error;
    auto controller =
        AnimatorController::FromJson(nlohmann::json::parse(R"({"parameters": [{"name": "open", "type": "bool"}],
                                  "layers": [{"name": "Base", "default": "Shut", "states": [{"name": "Shut"}]}]})"),
                                     "door", error);
    EXPECT_TRUE(controller) << error;
    animator = &Make<Animator>("Wardrobe");
    animator->controller = controller;
    door = &Volume("WardrobeZone", {0, 0, 0}).gameObject().AddComponent<OpenDoor>();
    door->animator = animator;
  }
  Animator* animator = nullptr;
  OpenDoor* door = nullptr;
};

TEST_F(AnimatedDoorTest, TheDoorOpensWhileThePlayerIsNear) {
  StandAt({0, 0, 0});
  EXPECT_TRUE(animator->GetBool("open"));
  StandAt(FAR_AWAY);
  EXPECT_FALSE(animator->GetBool("open"));
}

TEST_F(AnimatedDoorTest, ADoorThatOnlyOpensStaysOpenAndOneThatOnlyClosesNeverOpens) {
  door->useClose = false;
  StandAt({0, 0, 0});
  StandAt(FAR_AWAY);
  EXPECT_TRUE(animator->GetBool("open"));
  door->useClose = true;
  door->useOpen = false;
  // The bool is still true from the first half, so this entry only shows that it is not cleared.
  // The exit then clears it, and the last entry proves that opening is off.
  StandAt({0, 0, 0});
  EXPECT_TRUE(animator->GetBool("open")) << "entering no longer touches it";
  StandAt(FAR_AWAY);
  StandAt({0, 0, 0});
  EXPECT_FALSE(animator->GetBool("open"));
}

}  // namespace
}  // namespace hush
