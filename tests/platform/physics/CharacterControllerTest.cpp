// The character controller as the player feels it: standing, walls, steps,
// slopes, ledges, ceilings and riding a moving floor.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

namespace hush {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float GRAVITY = 9.81f;
// Gap the expected positions allow between the capsule and the surface it rests on or stops at.
constexpr float SKIN = 0.02f;

// Drives a controller frame by frame with gravity kept by the caller. The fall speed lives in the
// fixture, not in the controller, so a test should walk only one controller.
class ControllerTest : public PhysicsTest {
 protected:
  // A player-sized controller whose Transform is at its feet.
  CharacterController& Player(Vector3 feet) {
    CharacterController& cc = Make("Player", feet).AddComponent<CharacterController>();
    // Lifts the capsule's middle one metre above the Transform, which leaves the Transform at the
    // soles of a two-metre capsule.
    cc.center = {0, 1, 0};
    return cc;
  }
  Vector3 Feet(const CharacterController& cc) const { return cc.transform().position(); }

  // One frame as the kit plays it: the engine runs, then the walker moves at
  // `speed` with its own gravity (which the ground cancels).
  void WalkFrame(CharacterController& cc, Vector3 speed, Vector3 carried = {}) {
    engine.Frame(FRAME);
    // Landing clears the fall speed, then one frame of gravity is added again. A grounded walker
    // is thus still pressed down by 9.81 / 60 / 60, about 0.0027 m per frame, and keeps touching
    // the floor that isGrounded reports.
    _fall = cc.isGrounded() ? 0 : _fall;
    _fall -= GRAVITY * FRAME;
    // Speed and fall are per second and are scaled by the frame; carried is already a distance and
    // must not be.
    cc.Move(speed * FRAME + Vector3::up() * (_fall * FRAME) + carried);
  }
  void Walk(CharacterController& cc, Vector3 speed, float seconds) {
    // Adding a half rounds to the nearest frame count, so 2.5 s gives 150 frames even if the
    // division lands just below it.
    for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5f); ++i) WalkFrame(cc, speed);
  }

 private:
  float _fall = 0;
};

TEST_F(ControllerTest, StandsGroundedOnAFloor) {
  BoxCollider& floor = Floor(0);
  // Starts one metre up: the fall takes about 0.45 s, and the rest of the second shows that it
  // stays at rest.
  CharacterController& cc = Player({0, 1, 0});
  EXPECT_FALSE(cc.isGrounded());
  Walk(cc, {}, 1);
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_EQ(cc.collisionFlags(), CollisionFlags::Below);
  EXPECT_EQ(cc.groundCollider(), &floor);
  EXPECT_NEAR(cc.groundNormal().y, 1.0f, 1e-3f);
  EXPECT_NEAR(Feet(cc).y, 0.0f, SKIN + 0.01f);
  EXPECT_GE(Feet(cc).y, 0.0f) << "never sinks into the floor";
  EXPECT_NEAR(cc.velocity().Magnitude(), 0.0f, 0.05f);
}

TEST_F(ControllerTest, WalksIntoAWallAndStops) {
  Floor(0);
  Box("Wall", {3, 1.5f, 0}, {1, 3, 10});
  CharacterController& cc = Player({0, 0, 0});
  Walk(cc, {3, 0, 0}, 2);
  // The wall is 1 thick around x = 3, so its near face is at 2.5. Less the radius 0.5 and the gap
  // 0.02, the feet stop at 1.98; unhindered they would reach 6.
  EXPECT_NEAR(Feet(cc).x, 2.5f - 0.5f - SKIN, 0.02f);
  EXPECT_TRUE(Any(cc.collisionFlags() & CollisionFlags::Sides));
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_NEAR(cc.velocity().x, 0.0f, 0.05f);
}

TEST_F(ControllerTest, SlidesAlongAWallItMeetsAtAnAngle) {
  Floor(0);
  Box("Wall", {3, 1.5f, 0}, {1, 3, 20});
  CharacterController& cc = Player({0, 0, 0});
  Walk(cc, {3, 0, 3}, 2);
  EXPECT_NEAR(Feet(cc).x, 2.5f - 0.5f - SKIN, 0.02f);
  // Two seconds at 3 m/s along z would give 6 without a wall.
  EXPECT_GT(Feet(cc).z, 4.5f) << "the blocked part of the move is lost, the rest slides on";
}

// A step height and whether a controller with the default step offset gets onto it.
struct StepCase {
  float height;
  bool climbs;
};

class StepTest : public ControllerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, ClimbsStepsUpToItsStepOffset) {
  const float h = GetParam().height;
  Floor(0);
  // Centred at half its height, the step has its top at y = h; it spans x from 2 to 6, so a walk
  // of 5 m ends on it.
  BoxCollider& step = Box("Step", {4, h * 0.5f, 0}, {4, h, 10});
  CharacterController& cc = Player({0, 0, 0});
  // The rows are chosen around this default: 0.25 lies below it and 0.35 above. A changed default
  // should stop the test here rather than fail further on.
  ASSERT_FLOAT_EQ(cc.stepOffset, 0.3f);
  Walk(cc, {2, 0, 0}, 2.5f);
  if (GetParam().climbs) {
    EXPECT_GT(Feet(cc).x, 3.0f);
    EXPECT_NEAR(Feet(cc).y, h, SKIN + 0.01f);
    EXPECT_EQ(cc.groundCollider(), &step);
  } else {
    // Stopped at the foot of the step (its edge is slightly rounded, as all box edges are).
    EXPECT_GT(Feet(cc).x, 2.0f - 0.5f - 2 * SKIN);
    EXPECT_LT(Feet(cc).x, 2.0f - 0.5f + 0.05f);
    EXPECT_NEAR(Feet(cc).y, 0.0f, SKIN + 0.01f);
  }
  EXPECT_TRUE(cc.isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Heights, StepTest,
                         ::testing::Values(StepCase{0.1f, true}, StepCase{0.25f, true}, StepCase{0.35f, false},
                                           StepCase{0.6f, false}));

struct SlopeCase {
  float degrees;
  bool climbs;
};

class SlopeTest : public ControllerTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, WalksUpSlopesNoSteeperThanItsSlopeLimit) {
  const float a = GetParam().degrees * Mathf::Deg2Rad;
  Floor(0);
  // A plank whose top face rises from the floor at x = 2.
  const float length = 8, thickness = 0.2f;
  // Places the box so that the lower edge of its top face sits at (2, 0). Half the length along
  // the slope reaches the middle of that face, then half the thickness goes back against its
  // normal (-sin a, cos a). At 30 degrees the centre is about (5.51, 1.91).
  const Vector3 centre{2 + 0.5f * length * Mathf::Cos(a) + 0.5f * thickness * Mathf::Sin(a),
                       0.5f * length * Mathf::Sin(a) - 0.5f * thickness * Mathf::Cos(a), 0};
  BoxCollider& ramp = Box("Ramp", centre, {length, thickness, 10});
  ramp.transform().SetRotation(Quaternion::Euler(0, 0, GetParam().degrees));
  RaycastHit probe;
  // One metre beyond the foot the surface must be tan(a) high, which proves the sign of the
  // rotation before the walk relies on it.
  ASSERT_TRUE(Physics::Raycast({3, 10, 0}, {0, -1, 0}, probe));
  ASSERT_NEAR(probe.point.y, Mathf::Tan(a), 0.01f) << "the ramp rises along +x";

  CharacterController& cc = Player({0, 0, 0});
  Walk(cc, {2, 0, 0}, 3);
  if (GetParam().climbs) {
    EXPECT_GT(Feet(cc).y, 1.0f);
    EXPECT_EQ(cc.groundCollider(), &ramp);
    EXPECT_TRUE(cc.isGrounded());
  } else {
    EXPECT_LT(Feet(cc).y, 0.1f);
    EXPECT_LT(Feet(cc).x, 2.0f);
  }
}

// The rows put the slope limit between 40 and 55 degrees without testing the exact limit.
INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest,
                         ::testing::Values(SlopeCase{15, true}, SlopeCase{30, true}, SlopeCase{40, true},
                                           SlopeCase{55, false}, SlopeCase{70, false}));

TEST_F(ControllerTest, FallsOffAnEdgeUnderTheCallersGravityAndLandsBelow) {
  BoxCollider& low = Floor(0);
  Box("Ledge", {-1, 1.5f, 0}, {4, 1, 10});  // top at y = 2, edge at x = 1
  CharacterController& cc = Player({0, 2.5f, 0});
  // Dropped from half a metre, it needs about 0.32 s to settle on the ledge.
  Walk(cc, {}, 0.5f);
  ASSERT_TRUE(cc.isGrounded());
  ASSERT_NEAR(Feet(cc).y, 2.0f, SKIN + 0.01f);

  int airborneFrames = 0;
  float fastest = 0;
  // Ends on being grounded below y = 1, since the ledge at 2 is ground as well; 180 frames, or 3
  // s, cap a walker that never lands.
  for (int i = 0; i < 180 && !(cc.isGrounded() && Feet(cc).y < 1); ++i) {
    const float before = Feet(cc).y;
    WalkFrame(cc, {2, 0, 0});
    // Frames spent on the ledge and the landing frame are left out of the air time.
    if (cc.isGrounded()) continue;
    ++airborneFrames;
    EXPECT_LE(Feet(cc).y, before) << "it never floats up";
    fastest = Mathf::Max(fastest, (before - Feet(cc).y) / FRAME);
  }
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_EQ(cc.groundCollider(), &low);
  EXPECT_NEAR(Feet(cc).y, 0.0f, SKIN + 0.01f);
  // Two metres of free fall: about 0.64 s (a little more rolling off the
  // edge), reaching about 6.3 m/s.
  EXPECT_NEAR(airborneFrames * FRAME, 0.7f, 0.15f);
  EXPECT_NEAR(fastest, 6.3f, 0.6f);
}

TEST_F(ControllerTest, RidesAMovingPlatformByFollowingItsGroundCollider) {
  Rigidbody& lift = Body("Lift", {0, 0, 0}, {4, 0.5f, 4});
  // Kinematic, so that the Transform drives the lift and gravity does not pull it down.
  lift.isKinematic = true;
  BoxCollider& cabinFloor = *lift.GetComponent<BoxCollider>();
  CharacterController& cc = Player({0, 0.3f, 0});
  Walk(cc, {}, 0.3f);
  ASSERT_EQ(cc.groundCollider(), &cabinFloor);

  const Vector3 liftSpeed{0.5f, 1, 0};
  for (int i = 0; i < 120; ++i) {
    // Read before the lift moves: the difference afterwards is this frame's ride, handed on only
    // while the player stands on the cabin floor.
    const Vector3 before = cabinFloor.transform().position();
    lift.transform().Translate(liftSpeed * FRAME);  // a tween drives the cabin
    const Vector3 carried =
        cc.groundCollider() == &cabinFloor ? cabinFloor.transform().position() - before : Vector3::zero();
    WalkFrame(cc, {}, carried);
  }
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_EQ(cc.groundCollider(), &cabinFloor);
  // 120 frames are 2 s, so the lift travels 1 along x and 2 up; its top face began at 0.25.
  EXPECT_NEAR(Feet(cc).x, 1.0f, 0.02f);
  EXPECT_NEAR(Feet(cc).y, 0.25f + 2.0f, SKIN + 0.02f);
}

TEST_F(ControllerTest, AJumpIntoALowCeilingStopsAndSaysAbove) {
  Floor(0);
  Box("Ceiling", {0, 3, 0}, {10, 1, 10});  // underside at 2.5: half a metre over the head
  CharacterController& cc = Player({0, 0, 0});
  Walk(cc, {}, 0.2f);
  // One large move asks for 1.5 where only 0.5 is free, and the returned flags belong to this move
  // alone.
  const CollisionFlags flags = cc.Move({0, 1.5f, 0});
  EXPECT_TRUE(Any(flags & CollisionFlags::Above));
  EXPECT_NEAR(Feet(cc).y, 0.5f - SKIN, 0.03f);
}

struct Obstacle {
  const char* name;
  bool trigger;
  int body;  // 0 none, 1 dynamic, 2 kinematic
  bool blocks;
};

class ObstacleTest : public ControllerTest, public ::testing::WithParamInterface<Obstacle> {};

TEST_P(ObstacleTest, WalksAgainstFixedAndKinematicGeometryOnly) {
  Floor(0);
  BoxCollider& thing = Box("Thing", {3, 1, 0}, {1, 2, 10}, GetParam().trigger);
  if (GetParam().body) {
    Rigidbody& body = thing.gameObject().AddComponent<Rigidbody>();
    body.isKinematic = GetParam().body == 2;
    // Without this a loose body would also be moved by gravity, and the row is only about whether
    // it blocks.
    body.useGravity = false;
  }
  CharacterController& cc = Player({0, 0, 0});
  Walk(cc, {3, 0, 0}, 2);
  // The near face is at 2.5, so a blocked walker halts near 1.98, while a free one covers 6. The
  // limits 2 and 4 tell the two apart with room to spare.
  if (GetParam().blocks)
    EXPECT_LT(Feet(cc).x, 2.0f);
  else
    EXPECT_GT(Feet(cc).x, 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ObstacleTest,
                         ::testing::Values(Obstacle{"Fixed", false, 0, true}, Obstacle{"Kinematic", false, 2, true},
                                           Obstacle{"Trigger", true, 0, false}, Obstacle{"LooseProp", false, 1, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ControllerTest, APlayerPlacedInsideAWallIsPushedOutByTheNextMove) {
  Floor(0);
  Box("Wall", {0, 1.5f, 0}, {1, 3, 10});
  CharacterController& cc = Player({0.8f, 0, 0});  // its capsule reaches 0.2 into the wall
  // The move has no sideways part, so any change in x comes from being pushed out. Clear of the
  // wall means 0.5 of wall plus 0.5 of radius, x = 1.
  cc.Move({0, -0.01f, 0});
  EXPECT_GE(Feet(cc).x, 1.0f - 1e-3f);
  EXPECT_LT(Feet(cc).x, 1.1f);
}

TEST_F(ControllerTest, RaysHitThePlayerAndADisabledControllerDoesNotMove) {
  Floor(0);
  CharacterController& cc = Player({0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &cc);
  // The ray runs level with the capsule's middle, whose near side is one radius in front of z = 5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

  cc.SetEnabled(false);
  // A disabled controller must refuse the move, report no contact and vanish from ray queries as
  // well.
  EXPECT_EQ(cc.Move({1, 0, 0}), CollisionFlags::None);
  EXPECT_EQ(Feet(cc), (Vector3{0, 0, 5}));
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 10));
}

}  // namespace
}  // namespace hush
