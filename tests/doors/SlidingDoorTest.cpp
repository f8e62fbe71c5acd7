// Sliding doors (the lift's): an eased slide open, a wait, and a slide back.
#include "DoorsWorld.h"
#include "doors/Door.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Easing.h"

namespace hush {
namespace {

class SlidingDoorTest : public DoorsWorld {
 protected:
  SlidingDoorTest() {
    GameObject& object = Make("CabinDoor", {2, 0, 0});
    sound = &object.AddComponent<AudioSource>();
    sound->playOnAwake = false;
    sound->clip = AudioClip::Create("slide", 0.3f);
    door = &object.AddComponent<Door>();
    door->translateValue = 1;
    door->easeTime = 1;
    door->waitTime = 2;
    door->direction = {1, 0, 0};
    Step();
  }
  float X() const { return door->transform().localPosition().x; }

  Door* door = nullptr;
  AudioSource* sound = nullptr;
};

TEST_F(SlidingDoorTest, OpensTowardMinusItsAxisWaitsAndClosesBack) {
  door->OpenDoor();
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_FALSE(door->doorClosed());
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(X(), 1);
  Seconds(1.8f);
  EXPECT_FLOAT_EQ(X(), 1) << "still waiting";
  EXPECT_FALSE(door->doorClosed());
  Seconds(0.3f);
  EXPECT_TRUE(door->doorClosed());
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(SlidingDoorTest, TheAxisIsTheDoorsOwn) {
  door->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // its x now points along world -z
  door->OpenDoor();
  Seconds(1.1f);
  EXPECT_NEAR(door->transform().localPosition().z, 1, 1e-4f);
  EXPECT_NEAR(X(), 2, 1e-4f);
}

class SlidingEaseTest : public SlidingDoorTest, public ::testing::WithParamInterface<int> {};

TEST_P(SlidingEaseTest, HalfwayThroughTheSlideTheDoorIsWhereItsEasingSays) {
  const EaseType ease = static_cast<EaseType>(GetParam());
  door->ease = ease;
  door->OpenDoor();
  Step(30);  // the first step already moves the clock by a frame
  EXPECT_NEAR(X(), 2 - Ease(ease, 0.5f), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(SevenKinds, SlidingEaseTest, ::testing::Range(0, 7));

TEST_F(SlidingDoorTest, ClosingAClosedDoorDoesNothingAndIsSilent) {
  door->CloseDoor();
  Seconds(1.5f);
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(SlidingDoorTest, ClosingEarlyCallsOffTheDoorsOwnClosing) {
  door->OpenDoor();
  Seconds(1.5f);
  sound->Stop();
  door->CloseDoor();
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_TRUE(door->doorClosed());
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(X(), 2);
  sound->Stop();
  Seconds(3);
  EXPECT_FALSE(sound->isPlaying()) << "the wait was called off: no second closing";
  EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(SlidingDoorTest, OpeningAgainStartsFromTheClosedPosition) {
  door->OpenDoor();
  Seconds(0.5f);
  door->OpenDoor();
  Step(2);
  EXPECT_LT(X(), 2) << "moving";
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(X(), 1);
}

// The lift's landing doors are called shut when a floor is chosen while they
// are still opening: they slide back from where they are, never jumping to
// their parent's origin, and end where they started.
TEST_F(SlidingDoorTest, ClosedWhileStillOpeningItSlidesBackFromWhereItIs) {
  door->OpenDoor();
  Seconds(0.5f);
  const float halfway = X();
  ASSERT_GT(halfway, 1.05f);
  ASSERT_LT(halfway, 1.95f);
  door->CloseDoor();
  Step();
  EXPECT_NEAR(X(), halfway, 0.05f) << "no jump";
  EXPECT_GE(X(), halfway - 1e-4f) << "the opening tween no longer pulls it";
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(X(), 2);
  Seconds(3);
  EXPECT_FLOAT_EQ(X(), 2) << "no late opening or closing";
}

}  // namespace
}  // namespace hush
