/*
 * Drives a player through held actions and a move vector, lets simulated time run, then judges the
 * walker by how far the feet moved and by its state flags. Every test begins with a player that
 * has already settled on a floor, so the first measurement is not disturbed by the drop. Extra
 * boxes and input go in before time advances, because the result is read only from where the feet
 * end up. Speeds are mostly measured over one second, which makes metres moved equal metres per
 * second.
 */
#include <gtest/gtest.h>

#include "KitWorld.h"
#include "platform/physics/Rigidbody.h"

namespace hush {
namespace {

class PlayerWalkerTest : public KitWorld {
 protected:
  void SetUp() override {
    Floor();
    MakePlayer();
    Seconds(0.5f);  // settle on the floor
  }
};

struct SpeedCase {
  const char* name;
  const char* held;  // action held while walking, or null
  float multiplier;
  float metresPerSecond;
};

class WalkerSpeedTest : public PlayerWalkerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(WalkerSpeedTest, CoversTheExpectedGroundInOneSecond) {
  const SpeedCase& c = GetParam();
  walker->moveSpeedMult = c.multiplier;
  if (c.held) Hold(c.held);
  SetMove({0, 1});
  Seconds(0.25f);  // crouching and running settle first
  const Vector3 start = Feet();
  Seconds(1);
  // Measured as a difference, so the ground covered during the settling quarter second does not
  // count.
  const Vector3 moved = Feet() - start;
  EXPECT_NEAR(moved.z, c.metresPerSecond, 0.15f);
  EXPECT_NEAR(moved.x, 0, 0.01f);
  EXPECT_TRUE(walker->grounded);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WalkerSpeedTest,
                         ::testing::Values(SpeedCase{"walk", nullptr, 1, 4}, SpeedCase{"run", "run", 1, 7},
                                           SpeedCase{"crouch", "crouch", 1, 2},
                                           SpeedCase{"emptyTank", nullptr, 0.25f, 1},
                                           SpeedCase{"runningOnEmpty", "run", 0.25f, 1.75f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlayerWalkerTest, StrafesAlongTheBodysRightAfterTurning) {
  // A yaw of 90 degrees turns local forward from +Z to +X, so forward input must show up in x and
  // leave z alone.
  player->transform().SetEulerAngles({0, 90, 0});  // now facing +X
  SetMove({0, 1});
  const Vector3 start = Feet();
  Seconds(1);
  EXPECT_NEAR(Feet().x - start.x, 4, 0.15f);
  EXPECT_NEAR(Feet().z - start.z, 0, 0.05f);
}

TEST_F(PlayerWalkerTest, RunningNeedsForwardInput) {
  Hold("run");
  SetMove({0, -1});
  Seconds(0.5f);
  // Holding run still counts as a sprint request, but moving backwards refuses it, so the distance
  // below is the walking 4 m and not 7.
  EXPECT_TRUE(walker->sprintActive);
  EXPECT_FALSE(walker->canRun);
  const Vector3 start = Feet();
  Seconds(1);
  EXPECT_NEAR(start.z - Feet().z, 4, 0.15f);
}

TEST_F(PlayerWalkerTest, StopsAtAWall) {
  Box("Wall", {0, 1.5f, 3.5f}, {10, 3, 1});  // its face at z = 3
  SetMove({0, 1});
  Seconds(3);
  // The body reaches one radius ahead of the feet. Unblocked, three seconds at 4 m/s would cover
  // 12 m.
  const float front = Feet().z + controller->radius;
  EXPECT_LT(front, 3.05f);
  EXPECT_GT(front, 2.9f);
}

TEST_F(PlayerWalkerTest, ClimbsAStairStep) {
  Box("Step", {0, 0.125f, 5}, {10, 0.25f, 6});  // 0.25 high, from z = 2 to 8
  SetMove({0, 1});
  // About 6 m of walking at 4 m/s; the height check holds only if the walk ends while still on top
  // of the step.
  Seconds(1.5f);
  EXPECT_GT(Feet().z, 3);
  EXPECT_NEAR(Feet().y, 0.25f, 0.05f);
  EXPECT_TRUE(walker->grounded);
}

TEST_F(PlayerWalkerTest, JumpsAndLands) {
  const float ground = Feet().y;
  Tap("jump");
  float highest = ground;
  bool leftGround = false;
  // Stepped frame by frame because the peak and the moment off the ground are gone by the end. The
  // flight lasts about 2 * 6 / 20 = 0.6 s, and the loop has to outlast it.
  for (int i = 0; i < 90; ++i) {
    Step();
    highest = std::max(highest, Feet().y);
    leftGround = leftGround || !walker->grounded;
  }
  EXPECT_TRUE(leftGround);
  // v^2 / 2g with the defaults: 36 / 40 = 0.9 m.
  EXPECT_NEAR(highest - ground, 0.9f, 0.1f);
  EXPECT_TRUE(walker->grounded);
  EXPECT_NEAR(Feet().y, ground, 0.05f);
}

TEST_F(PlayerWalkerTest, HoldingJumpJumpsOnce) {
  Hold("jump");
  Seconds(1.5f);
  EXPECT_TRUE(walker->grounded);
  const float ground = Feet().y;
  // A walker that jumped again while the button stayed down would change height between these two
  // readings.
  Seconds(0.2f);
  EXPECT_NEAR(Feet().y, ground, 0.01f);
}

TEST_F(PlayerWalkerTest, FallsUnderGravityWithoutFloor) {
  player->transform().SetPosition({40, 5, 40});  // beyond the floor's edge
  Step();
  const float start = Feet().y;
  Seconds(0.5f);
  // Free fall of 0.5 s at -20 m/s^2: 2.5 m (a frame's rounding aside).
  EXPECT_NEAR(start - Feet().y, 2.5f, 0.25f);
  EXPECT_FALSE(walker->grounded);
}

TEST_F(PlayerWalkerTest, StaysCrouchedUnderALowCeiling) {
  Box("Ceiling", {0, 1.85f, 5}, {4, 0.5f, 4});  // underside at 1.6 m, from z = 3 to 7
  Hold("crouch");
  SetMove({0, 1});
  Seconds(2.25f);  // 2 m/s: well under the ceiling
  // Asserted, since the crouch checks mean nothing unless the player really stands between the
  // ceiling's edges at 3 and 7.
  ASSERT_GT(Feet().z, 3.2f);
  ASSERT_LT(Feet().z, 6.5f);
  Release("crouch");
  SetMove({});
  Seconds(0.5f);
  EXPECT_TRUE(walker->crouched());
  SetMove({0, -1});  // back out, still crouched, and up again in the open
  Seconds(2.5f);
  EXPECT_LT(Feet().z, 2.4f);
  EXPECT_FALSE(walker->crouched());
}

// Game code moves the cabin through its Transform, as the lift does.
class MovingPlatform : public SceneScript {
 public:
  // Scaled by the frame time, so velocity is in metres per second whatever the frame length.
  void Update() override { transform().Translate(velocity * Time::deltaTime()); }
  Vector3 velocity;
};

TEST_F(PlayerWalkerTest, RidesAMovingKinematicPlatform) {
  GameObject& cabin = Box("Cabin", {20, 0.25f, 0}, {3, 0.5f, 3});
  cabin.AddComponent<Rigidbody>().isKinematic = true;
  auto& mover = cabin.AddComponent<MovingPlatform>();
  // The cabin's centre is at 0.25 and it is 0.5 high, so its top, where the feet are put, is at
  // 0.5.
  player->transform().SetPosition({20, 0.5f, 0});
  Seconds(0.5f);
  ASSERT_TRUE(walker->grounded);

  mover.velocity = {0.5f, 1, 0};
  const Vector3 start = Feet();
  Seconds(2);
  const Vector3 moved = Feet() - start;
  EXPECT_NEAR(moved.y, 2, 0.1f);
  EXPECT_NEAR(moved.x, 1, 0.1f);
  EXPECT_TRUE(walker->grounded);
  const float cabinTop = cabin.transform().position().y + 0.25f;
  EXPECT_NEAR(Feet().y, cabinTop, 0.05f);

  mover.velocity = {0, -1, 0};  // and down again without falling behind
  Seconds(1);
  EXPECT_NEAR(Feet().y, cabin.transform().position().y + 0.25f, 0.08f);
}

TEST_F(PlayerWalkerTest, ADeadPlayerStandsStill) {
  // Damage equal to the remaining hit points is exactly enough to kill.
  avatar->ApplyDamage(avatar->hitPoints);
  SetMove({0, 1});
  const Vector3 start = Feet();
  Seconds(1);
  EXPECT_NEAR(Vector3::Distance(Feet(), start), 0, 0.01f);
}

}  // namespace
}  // namespace hush
