// Camera shake as the player feels it: the view moves while a shake is on,
// within its strength, and comes back exactly to where it was.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/math/MathExpect.h"
#include "platform/tween/CameraShake.h"

namespace hush {
namespace {

using mathtest::Near;
using mathtest::SameRotation;

// Holds one shaker in a rest pose that is neither at the origin nor unrotated, so a shake that
// reset the transform to zero instead of restoring it would fail AtRest.
class CameraShakeTest : public ::testing::Test {
 protected:
  CameraShakeTest() : shaker(GameObject::Create("CameraPivot").AddComponent<CameraShake>()) {
    shaker.transform().SetLocalPosition(rest);
    shaker.transform().SetLocalEulerAngles({0, 30, 0});
    restRotation = shaker.transform().localRotation();
  }

  bool AtRest() const {
    return shaker.transform().localPosition() == rest && shaker.transform().localRotation() == restRotation;
  }

  // Declared before shaker, because members are built in this order and shaker's initialiser
  // already creates a game object.
  Engine engine;
  CameraShake& shaker;
  const Vector3 rest{1, 1.6f, -2};
  Quaternion restRotation;
};

TEST_F(CameraShakeTest, OneShotMovesTheViewThenRestoresTheRestPoseExactly) {
  shaker.Shake(2, 5, 0.1f, 0.5f);
  bool moved = false;
  // Thirty frames make 0.5 s, when the shake must still be on; the further 0.2 s takes it past its
  // end.
  for (int i = 0; i < 30; ++i) {
    engine.Frame(1.0f / 60);
    moved = moved || !AtRest();
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(shaker.isShaking());
  engine.Run(0.2f);
  EXPECT_FALSE(shaker.isShaking());
  EXPECT_TRUE(AtRest());
}

TEST_F(CameraShakeTest, OffsetsStayWithinTheMagnitudeTimesTheInfluence) {
  shaker.Shake(4, 10, 0, 2);
  for (int i = 0; i < 100; ++i) {
    engine.Frame(1.0f / 60);
    const Vector3 offset = shaker.transform().localPosition() - rest;
    // Magnitude 4 times the influence 0.15 allows 0.6 units on each axis; the small extra absorbs
    // float rounding.
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(Mathf::Abs(offset[axis]), 4 * 0.15f + 1e-5f);
    // Three turns of at most 4 degrees each cannot add up to more than 12.
    EXPECT_LE(Quaternion::Angle(shaker.transform().localRotation(), restRotation), 12 + 1e-3f);
  }
}

TEST_F(CameraShakeTest, SustainedShakeHoldsUntilStoppedThenFadesOut) {
  shaker.StartShake(1, 3, 0.25f);
  engine.Run(3);
  EXPECT_TRUE(shaker.isShaking());
  EXPECT_FALSE(AtRest());
  shaker.StopShake(0.5f);
  // 0.45 s falls inside the 0.5 s fade, and the next 0.1 s brings it to 0.55 s, just past the end.
  engine.Run(0.45f);
  EXPECT_TRUE(shaker.isShaking());
  engine.Run(0.1f);
  EXPECT_FALSE(shaker.isShaking());
  EXPECT_TRUE(AtRest());
}

TEST_F(CameraShakeTest, ShakesAddUpAndTheLastOneToEndRestores) {
  shaker.Shake(1, 4, 0, 0.3f);
  shaker.StartShake(0.5f, 2, 0);
  // After 0.5 s the 0.3 s shake has ended, but the sustained one must keep the view off its rest
  // pose.
  engine.Run(0.5f);
  EXPECT_EQ(shaker.shakeCount(), 1) << "the short one is over";
  EXPECT_FALSE(AtRest());
  shaker.StopShake(0);
  // Even with a zero fade, the test allows one frame for the shake to end and the pose to be
  // restored.
  engine.Frame(1.0f / 60);
  EXPECT_TRUE(AtRest());
}

TEST_F(CameraShakeTest, RunsByGameTimeSoAPauseHoldsIt) {
  shaker.Shake(1, 4, 0, 0.5f);
  Time::SetTimeScale(Time::PAUSED);
  // Two seconds is four times the length of the shake, so it would be long over if it ran by real
  // time.
  engine.Run(2);
  EXPECT_TRUE(shaker.isShaking());
  Time::SetTimeScale(1);
  engine.Run(0.55f);
  EXPECT_FALSE(shaker.isShaking());
  EXPECT_TRUE(AtRest());
}

TEST_F(CameraShakeTest, DisablingMidShakePutsTheViewBack) {
  shaker.StartShake(2, 5, 0);
  engine.Run(0.3f);
  ASSERT_FALSE(AtRest());
  // No frame runs between this call and the checks, so disabling has to restore the pose at once.
  shaker.SetEnabled(false);
  EXPECT_TRUE(AtRest());
  EXPECT_FALSE(shaker.isShaking());
}

TEST_F(CameraShakeTest, RestPoseIsTakenWhenShakingBegins) {
  shaker.Shake(1, 4, 0, 0.2f);
  engine.Run(0.3f);
  ASSERT_TRUE(AtRest());
  const Vector3 moved{5, 1.6f, 0};
  // The object moves between two shakes. The second must end at the new position, since going back
  // to the pose of the first would undo the move; the zero tolerance asks for an exact match.
  shaker.transform().SetLocalPosition(moved);
  shaker.Shake(1, 4, 0, 0.2f);
  engine.Run(0.3f);
  EXPECT_TRUE(Near(shaker.transform().localPosition(), moved, 0));
  EXPECT_TRUE(SameRotation(shaker.transform().localRotation(), restRotation));
}

}  // namespace
}  // namespace hush
