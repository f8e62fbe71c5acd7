// The valve that shuts the water, the fragments that tidy themselves away,
// and the scripted climb up the ladder to the roof hatch.
#include <gtest/gtest.h>

#include "NoiseWorld.h"
#include "doors/UnlockDoor.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/kit/PlayerCamera.h"
#include "platform/kit/PlayerInput.h"
#include "platform/kit/PlayerWalker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "residents/Frags.h"
#include "residents/LadderUp.h"
#include "residents/Valve.h"
#include "weapons/KeyManager.h"

namespace hush {
namespace {

// --- the valve ----------------------------------------------------------------------------

struct ValveCase {
  // The wheel's starting angle about x, in degrees; it ends at 90 from wherever it starts.
  float restX;
  float seconds;  // to shut at 90 degrees a second
};

// Runs the same shutting test for each rest angle. The scene is built in the constructor, where
// GetParam is already available and the members below are initialised.
class ValveTest : public NoiseWorld, public ::testing::WithParamInterface<ValveCase> {
 protected:
  ValveTest() {
    water.SetActive(true);
    wheel.transform().SetLocalEulerAngles({GetParam().restX, 0, 0});
    valve.AddComponent<NoiseSource>();
    tap = &valve.AddComponent<Valve>();
    tap->valve = &wheel.transform();
    tap->water = &Emitter(valve);
    tap->disable = {&water};
    tap->gameController = &hub;
    // At 90 degrees a second a wheel resting at 0 needs exactly one second.
    tap->speed = 90;
    tap->valveClip = AudioClip::Create("squeak", 0.5f);
    Step();
  }
  // Needs both effects, the water's emitter stopped and the object in the disable list switched
  // off; half a shut-off does not pass.
  bool Shut() const { return !tap->water->isPlaying() && !water.activeSelf(); }

  // Members are initialised in the order they are declared, and the wheel takes this object's
  // transform as its parent, so valve has to stay above wheel.
  GameObject& valve = Make("ValveWheelHandle");
  GameObject& wheel = Make("Wheel", {}, &valve.transform());
  GameObject& water = Make("Water");
  Valve* tap = nullptr;
};

TEST_P(ValveTest, ShutsFromAnyRestAngleAndCountsOnce) {
  tap->Use();
  tap->Use();  // the second use is ignored
  EXPECT_EQ(PlayedClip("squeak"), 1);
  // The case resting at 90 has no turning time, so there is no moment before the end to look at,
  // and the wait would come out as -0.1 s.
  if (GetParam().seconds > 0.1f) {
    Seconds(GetParam().seconds - 0.1f);
    EXPECT_FALSE(Shut()) << "still turning";
  }
  // Moves from 0.1 s before the expected end to 0.1 s after it. For 350 degrees, 260 / 90 is about
  // 2.89 s, so the checks fall at about 2.79 and 2.99 s.
  Seconds(0.2f);
  EXPECT_TRUE(Shut());
  EXPECT_FALSE(tap->isTurning());
  EXPECT_NEAR(wheel.transform().localEulerAngles().x, 90.0f, 0.5f);
  EXPECT_EQ(Eliminated(), 1);
  // Using a valve that is already shut must not add to the eliminated count.
  tap->Use();
  Seconds(1);
  EXPECT_EQ(Eliminated(), 1);
}

// 180 reads back as 0 (with y and z turned over), so it turns from there;
// 350 moves straight down through angle space.
INSTANTIATE_TEST_SUITE_P(RestAngles, ValveTest,
                         ::testing::Values(ValveCase{0, 1.0f}, ValveCase{90, 0}, ValveCase{180, 1.0f},
                                           ValveCase{350, 260.0f / 90.0f}));

TEST_F(NoiseWorld, AtSpeedOneTheWheelTakesNinetySeconds) {
  GameObject& wheel = Make("Wheel");
  // The speed is left at its default, and no water or disable list is given: the valve must still
  // turn and be counted without them.
  Valve& tap = wheel.AddComponent<Valve>();
  tap.valve = &wheel.transform();
  wheel.AddComponent<NoiseSource>();
  Step();
  tap.RotateValve();
  // 90 degrees at one degree a second; the checks stand at 89.9 and 90.1 s.
  Seconds(89.9f, 0.1f);
  EXPECT_TRUE(tap.isTurning());
  Seconds(0.2f, 0.1f);
  EXPECT_FALSE(tap.isTurning());
  EXPECT_EQ(Eliminated(), 1);
}

TEST_F(NoiseWorld, AValveAlreadyCountedByAYellStillShutsButCountsNothing) {
  GameObject& wheel = Make("Wheel");
  GameObject& water = Make("Water");
  NoiseSource& marker = wheel.AddComponent<NoiseSource>();
  Valve& tap = wheel.AddComponent<Valve>();
  tap.valve = &wheel.transform();
  tap.disable = {&water};
  tap.speed = 90;
  Step();
  // Silencing the marker makes the one count expected at the end. With noiseCount off before the
  // turn begins, the valve shuts the water without adding a second.
  marker.Silence();  // the yell's count
  tap.noiseCount = false;
  tap.RotateValve();
  Seconds(1.1f);
  EXPECT_FALSE(water.activeSelf());
  EXPECT_EQ(Eliminated(), 1);
}

// --- the fragments -------------------------------------------------------------------------

TEST_F(NoiseWorld, FragmentsVanishTwentySecondsAfterTheyShowUp) {
  GameObject& rubble = Make("Rubble");
  rubble.SetActive(false);
  GameObject& shard = Make("Shard", {}, &rubble.transform());
  // Added while the rubble is off, and the 5 s that follow do not count: the twenty seconds run
  // from the activation, with checks at 19.9 and 20.1 s.
  rubble.AddComponent<Frags>().frags = {&shard};
  Seconds(5);
  rubble.SetActive(true);
  Seconds(19.9f);
  EXPECT_TRUE(shard.activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(shard.activeSelf());
}

// --- the ladder ------------------------------------------------------------------------------

class LadderTest : public NoiseWorld {
 protected:
  LadderTest() {
    // The key is static and outlives a test, and one test here takes it away, so each test starts
    // by setting it again.
    KeyManager::keyHave = true;
    // The batch stays open until the ladder has all its references, which are assigned after the
    // component is made.
    engine.BeginBatch();
    Make("Ground", {0, -0.5f, 0}).AddComponent<BoxCollider>().size = {20, 1, 20};
    // Its top is at 3.5 + 0.5 = 4 and it reaches from z = 3 to z = 9, so the Off point at (4.05,
    // 4.5) in y and z lies just above it.
    Make("Roof", {0, 3.5f, 6}).AddComponent<BoxCollider>().size = {6, 1, 6};
    player = &Make("Player", {0, 0.05f, -2});
    player->SetTag("Player");
    CharacterController& body = player->AddComponent<CharacterController>();
    body.center = {0, 1, 0};
    player->AddComponent<PlayerInput>();
    walker = &player->AddComponent<PlayerWalker>();
    look = &Make<PlayerCamera>("Pivot", {0, 1.6f, -2}, &player->transform());
    hatch = &Make<UnlockDoor>("Hatch", {0, 4, 3});
    ladder = &Make<LadderUp>("Ladder", {0, 0, 3});
    ladder->cam = look;
    ladder->player = &player->transform();
    ladder->plA = &Make("Foot", {0, 0.05f, 2.5f}).transform();
    ladder->plB = &Make("Top", {0, 3.2f, 2.5f}).transform();
    ladder->plB->SetEulerAngles({-60, 0, 0});
    ladder->plC = &Make("Off", {0, 4.05f, 4.5f}).transform();
    ladder->ladCurve = AnimationCurve::Linear(0, 0, 1, 1);
    ladder->source = &Make<AudioSource>("Feet");
    for (const char* clip : {"step1", "step2"}) ladder->step.push_back(AudioClip::Create(clip, 0.2f));
    ladder->unDoor = hatch;
    engine.EndBatch();
    Seconds(0.5f);  // the player settles on the ground
  }

  // Steps until the climb reaches `stage`; the time it got there.
  float Until(LadderUp::LadderStage stage) {
    // Gives up after 300 steps, so a climb that hangs fails the caller's time check instead of
    // looping forever.
    for (int i = 0; i < 300 && ladder->currentStage() != stage; ++i) Step();
    return Time::time();
  }

  GameObject* player = nullptr;
  PlayerWalker* walker = nullptr;
  PlayerCamera* look = nullptr;
  UnlockDoor* hatch = nullptr;
  LadderUp* ladder = nullptr;
};

TEST_F(LadderTest, WithoutTheKeyNothingHappens) {
  KeyManager::keyHave = false;
  // All three checks matter: a refusal must come before the hatch is opened or the walker switched
  // off, or the player would be left stuck.
  ladder->Use();
  Seconds(1);
  EXPECT_FALSE(ladder->isClimbing());
  EXPECT_TRUE(hatch->gameObject().activeSelf());
  EXPECT_TRUE(walker->enabled());
}

TEST_F(LadderTest, TheClimbPlaysFiveFootstepsAtItsMarksAndEndsStandingOnTop) {
  // Taken before Use, as the climb turns the camera and has to give this rotation back at the end.
  const Quaternion before = look->transform().rotation();
  ladder->Use();
  EXPECT_FALSE(hatch->gameObject().activeSelf()) << "the hatch opened";
  EXPECT_FALSE(walker->enabled());
  EXPECT_TRUE(walker->hideWeapon) << "hands on the rungs";
  EXPECT_FALSE(look->enabled());

  // Pressing forward all the way: the walker must not move the player meanwhile.
  InputSystem::SetAction(Input::MOVE_FORWARD, true);
  const float began = Time::time();
  const float climb = Until(LadderUp::LadderStage::TransUp);  // to the foot, then the look up
  // A third of a second to reach the foot and one second to look up come before the climb proper.
  EXPECT_NEAR(climb - began, 1.0f / 3 + 1, 0.05f);
  EXPECT_NEAR(Until(LadderUp::LadderStage::LookAgain) - climb, 1, 0.05f);
  while (ladder->isClimbing() && Time::time() - began < 5) Step();
  InputSystem::SetAction(Input::MOVE_FORWARD, false);

  EXPECT_FALSE(ladder->isClimbing());
  // The whole way is 1/3 + 1 + 1 + 0.5, about 2.83 s; the loop's limit of 5 s just ends a climb
  // that never finishes.
  EXPECT_NEAR(Time::time() - began, 1.0f / 3 + 1 + 1 + 0.5f, 0.15f);
  // Fatal on purpose: the loop below reads played[0] to played[4], which must exist.
  ASSERT_EQ(PlayedOn("Feet"), 5);
  // Seconds from the start of the climb stage, not from Use; the first step sounds as the feet
  // leave the ground.
  const float marks[] = {0, 0.195f, 0.44f, 0.68f, 0.88f};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(played[i].time - climb, marks[i], 0.04f) << "step " << i;
  EXPECT_TRUE(walker->enabled());
  EXPECT_FALSE(walker->hideWeapon);
  EXPECT_TRUE(look->enabled());
  EXPECT_LT(Quaternion::Angle(look->transform().rotation(), before), 1.0f) << "looking as before";

  Seconds(1);  // on its own feet again, it stays on the roof
  const Vector3 at = player->transform().position();
  // The climb lets go at y = 4.05 and the walker settles on the roof's top at 4.0; a player
  // released beside it would fall to the ground within this second.
  EXPECT_NEAR(at.y, 4.0f, 0.1f);
  EXPECT_NEAR(at.z, 4.5f, 0.1f);
  EXPECT_TRUE(walker->grounded);
}

TEST_F(LadderTest, AnOvershootingCurveStaysOnTheLadderAndNoClipsOnlyWarns) {
  // Unclamped, the end value 1.6 would lift the player to 0.05 + 1.6 * 3.15 = 5.09, well past the
  // top at 3.2.
  ladder->ladCurve = AnimationCurve::Linear(0, 0, 1, 1.6f);
  ladder->step.clear();
  ladder->speedCam = 1000;
  ladder->Use();
  float highest = 0;
  for (int i = 0; i < 150; ++i) {
    Step();
    if (ladder->currentStage() == LadderUp::LadderStage::TransUp)
      highest = std::max(highest, player->transform().position().y);
  }
  EXPECT_LE(highest, 3.2f + 1e-4f);
  // Several footsteps fall due in one climb, yet the empty clip list is reported once.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace hush
