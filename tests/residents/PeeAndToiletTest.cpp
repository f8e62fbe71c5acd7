// The bladder and plumbing pranks: the pee spot that arms after three minutes,
// the cabin's clean-up trigger, and the flush button locked while it flushes.
#include <gtest/gtest.h>

#include "building/LiftController.h"
#include "building/TriggerCheckPee.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "residents/Pee1.h"
#include "residents/ToiletButton.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// --- the pee spot ----------------------------------------------------------------------

class Pee1Test : public SimWorld {
 protected:
  // Stream and puddle start switched off, so if either is found on later, the spot switched it on.
  // A test that needs them on sets that itself.
  Pee1Test() {
    stream = &Make("Stream");
    puddle = &Make("Puddle");
    stream->SetActive(false);
    puddle->SetActive(false);
    GameObject& volume = Make("PeeSpot", {4, 0, 0});
    volume.AddComponent<BoxCollider>().isTrigger = true;
    spot = &volume.AddComponent<Pee1>();
    spot->piss.Reset(stream);
    spot->pool.Reset(puddle);
    Player();
  }
  // The cat has a collider but is not the player. It is made far away so that a test brings it
  // into the spot by moving it, as a walker would arrive.
  GameObject& Stranger() {
    GameObject& cat = Make("Cat", FAR_AWAY);
    cat.AddComponent<CapsuleCollider>().radius = 0.3f;
    return cat;
  }
  // A quarter second is exact in binary, so taking it off the timer again and again leaves no
  // rounding error. The test that ends exactly on zero depends on this frame length.
  void Play(float seconds) { Seconds(seconds, 0.25f); }
  // Looked up by name, because the spot pointer must not be followed once its object has been
  // destroyed.
  bool SpotGone() { return FindObject("PeeSpot") == nullptr; }

  GameObject* stream = nullptr;
  GameObject* puddle = nullptr;
  Pee1* spot = nullptr;
};

// Entering at 179 s must neither set the spot off nor use it up. The player leaves in between so
// that the second Enter, past 180 s, is a fresh arrival.
TEST_F(Pee1Test, ArmsAfterThreeMinutesOfPlay) {
  Play(179);
  Enter(spot->gameObject());
  EXPECT_FALSE(stream->activeSelf()) << "179 s: not yet";
  EXPECT_FALSE(SpotGone());
  Leave(spot->gameObject());
  Play(2);
  Enter(spot->gameObject());
  EXPECT_TRUE(stream->activeSelf()) << "181 s: at once";
  EXPECT_TRUE(puddle->activeSelf());
  EXPECT_TRUE(SpotGone());
}

// 720 frames of a quarter second add up to exactly three minutes.
TEST_F(Pee1Test, ACountdownEndingExactlyOnZeroArmsTheSpot) {
  Play(180);
  // The comparison is exact on purpose: 180 - 720 * 0.25 = 0. Anything else would mean the
  // boundary is not being tested, so the test stops here.
  ASSERT_EQ(spot->timer, 0.0f);
  Play(5);
  Enter(spot->gameObject());
  EXPECT_TRUE(stream->activeSelf());
}

// The 200 s wait is longer than the whole countdown, yet the timer must still read 180. One second
// of play then leaves 179, which is too early to arm.
TEST_F(Pee1Test, StandsStillWhileTimeIsStopped) {
  Time::SetTimeScale(0);
  Play(200);
  Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(spot->timer, 180);
  Play(1);
  Enter(spot->gameObject());
  EXPECT_FALSE(stream->activeSelf());
  EXPECT_FALSE(SpotGone());
}

TEST_F(Pee1Test, OnlyThePlayerSetsItOff) {
  Play(181);
  GameObject& cat = Stranger();
  // The physics step lets the cat's overlap be noticed, and the plain frame after it would let a
  // removal finish, so a spot set off wrongly would show here.
  cat.transform().SetPosition(spot->transform().position());
  Step(1, Time::fixedDeltaTime());
  Step();
  EXPECT_FALSE(stream->activeSelf());
  EXPECT_FALSE(SpotGone());
}

// With deact set the roles turn round: stream and puddle start on, there is no wait, and the cat
// is enough to switch them off.
TEST_F(Pee1Test, AClearingSpotNeverArmsAndAnythingWalkingInClears) {
  spot->deact = true;
  stream->SetActive(true);
  puddle->SetActive(true);
  Play(200);
  EXPECT_FLOAT_EQ(spot->timer, 180) << "a clearing spot does not count down";
  GameObject& cat = Stranger();
  cat.transform().SetPosition(spot->transform().position());
  Step(1, Time::fixedDeltaTime());
  EXPECT_FALSE(stream->activeSelf());
  EXPECT_FALSE(puddle->activeSelf());
  // Clearing shows right after the physics step, but the spot itself is looked for only after one
  // more frame, when its removal is done.
  Step();
  EXPECT_TRUE(SpotGone());
}

TEST_F(Pee1Test, APuddleIsOptional) {
  spot->pool.Reset();
  Play(181);
  Enter(spot->gameObject());
  EXPECT_TRUE(stream->activeSelf());
  EXPECT_FALSE(puddle->activeSelf());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// --- the cabin's clean-up trigger ----------------------------------------------------------

class TriggerCheckPeeTest : public SimWorld {
 protected:
  // Pee and Pool are left on as made, and the trigger reaches them only through its lift. A pool
  // still active in a later check means that no clean-up has run.
  TriggerCheckPeeTest() {
    lift = &Make<LiftController>("Lift");
    pee = &Make("Pee");
    pool = &Make("Pool");
    lift->pee.Reset(pee);
    lift->pool.Reset(pool);
    GameObject& volume = Make("PeeCheck", {0, 5, 0});
    volume.AddComponent<BoxCollider>().size = {2, 2, 2};
    volume.GetComponent<BoxCollider>()->isTrigger = true;
    check = &volume.AddComponent<TriggerCheckPee>();
    check->lf.Reset(lift);
    Player();
  }
  LiftController* lift = nullptr;
  GameObject* pee = nullptr;
  GameObject* pool = nullptr;
  TriggerCheckPee* check = nullptr;
};

TEST_F(TriggerCheckPeeTest, CleansUpTheLiftsPuddleAfterItsWait) {
  check->StartDeact();
  // The two waits bracket the delay: 44.9 s is just short of 45 s, and 45.1 s is just past it.
  Seconds(44.9f);
  EXPECT_TRUE(pool->activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(pool->activeSelf());
  EXPECT_FALSE(pee->activeSelf());
}

TEST_F(TriggerCheckPeeTest, StopCorCallsOffThePendingCleanUp) {
  check->StartDeact();
  Seconds(30);
  check->StopCor();
  Seconds(30);
  EXPECT_TRUE(pool->activeSelf());
}

TEST_F(TriggerCheckPeeTest, ThePlayerInTheCabinCallsItOffAndSwitchesTheTriggerOff) {
  check->StartDeact();
  Enter(check->gameObject());
  Step(1, Time::fixedDeltaTime());  // a physics step with the player standing inside
  EXPECT_FALSE(check->gameObject().activeSelf());
  Leave(check->gameObject());
  Seconds(50);
  EXPECT_TRUE(pool->activeSelf()) << "the puddle stays until the lift starts the check again";

  // The visit left the trigger's object inactive, so it is switched on before a new wait starts.
  // The 45.1 s count from this second StartDeact.
  check->gameObject().SetActive(true);
  check->StartDeact();
  Seconds(45.1f);
  EXPECT_FALSE(pool->activeSelf());
}

TEST_F(TriggerCheckPeeTest, OthersInTheCabinDoNotCount) {
  GameObject& cat = Make("Cat", check->transform().position());
  cat.AddComponent<CapsuleCollider>().radius = 0.3f;
  check->StartDeact();
  Seconds(45.1f);
  EXPECT_FALSE(pool->activeSelf());
}

// --- the flush button ------------------------------------------------------------------------

class ToiletButtonTest : public SimWorld {
 protected:
  static constexpr float FLUSH_SECONDS = 2.5f;
  // With playOnAwake off, a playing source can only be the result of a press.
  ToiletButtonTest() {
    GameObject& object = Make("FlushButton");
    source = &object.AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = AudioClip::Create("flush", FLUSH_SECONDS);
    button = &object.AddComponent<ToiletButton>();
  }
  AudioSource* source = nullptr;
  ToiletButton* button = nullptr;
};

// Presses at 0, 1 and 2.4 s fall within the 2.5 s flush and give one event. The press at 2.6 s
// comes after it and gives the second.
TEST_F(ToiletButtonTest, IsLockedForTheLengthOfTheFlush) {
  button->Use();
  EXPECT_TRUE(source->isPlaying());
  Seconds(1);
  button->Use();
  Seconds(FLUSH_SECONDS - 1 - 0.1f);
  button->Use();
  EXPECT_EQ(analytics.Count(ToiletButton::EVENT), 1);
  Seconds(0.2f);
  EXPECT_FALSE(source->isPlaying());
  button->Use();
  EXPECT_EQ(analytics.Count(ToiletButton::EVENT), 2) << "flushes again once the sound has ended";
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0) << "from the start";
}

// Ten seconds pass with the scale at PAUSED, four times the flush, and the button must still be
// locked. After 2.6 s of running time WashOff, called directly, reports just as Use does.
TEST_F(ToiletButtonTest, StaysLockedWhileThePauseHoldsGameTime) {
  button->Use();
  Time::SetTimeScale(Time::PAUSED);
  Seconds(10);
  button->Use();
  EXPECT_EQ(analytics.Count(ToiletButton::EVENT), 1);
  Time::SetTimeScale(1);
  Seconds(FLUSH_SECONDS + 0.1f);
  button->WashOff();
  EXPECT_EQ(analytics.Count(ToiletButton::EVENT), 2);
}

// The frame after Destroy completes the removal, so Use finds no source. With no sound to wait
// for, the lock lasts a single frame.
TEST_F(ToiletButtonTest, WithoutASoundItStillReportsAndIsFreeNextFrame) {
  Destroy(*source);
  Step();
  button->Use();
  EXPECT_EQ(analytics.Count(ToiletButton::EVENT), 1);
  Step();
  button->Use();
  EXPECT_EQ(analytics.Count(ToiletButton::EVENT), 2);
}

}  // namespace
}  // namespace hush
