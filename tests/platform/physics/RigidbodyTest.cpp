// Rigid bodies: gravity, landing, forces by mode, kinematic moves that carry
// riders, and the body settings a designer sets.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

namespace hush {
namespace {

// Builds small scenes through the fixture's helpers, sets body fields or applies forces, then runs
// a fixed number of physics steps and reads the outcome from the body, its transform or a raycast.
// Expected values come from plain mechanics with a step of 0.02 s, so 50 steps make one second.
// Boxes made without a size are cubes one metre wide, and the numbers assume a default mass of 1.
// Changing the step length or those defaults shifts most of the expected values below.
class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, AFallingBodyLandsAndRestsOnABox) {
  Floor(0);
  // The one metre cube starts with its centre at 5, so it drops 4.5 m and meets the floor after
  // about 0.96 s. The first 25 steps therefore end in mid-air at about -4.9 m/s, and the next 150
  // leave over two seconds to settle with the centre half a metre up.
  Rigidbody& crate = Body("Crate", {0, 5, 0});
  PhysicsSteps(25);
  EXPECT_LT(crate.velocity().y, -4.0f) << "still falling half a second in";
  PhysicsSteps(150);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(crate.velocity().Magnitude(), 0.0f, 0.05f);
  EXPECT_NEAR(crate.transform().position().x, 0.0f, 0.01f) << "a straight drop stays put";
}

TEST_F(RigidbodyTest, FreeFallFollowsTheWorldsGravity) {
  Rigidbody& ball = Body("Ball", {0, 100, 0});
  PhysicsSteps(50);  // one second
  EXPECT_NEAR(ball.velocity().y, -9.81f, 1e-3f);
  // Changing gravity must keep the speed already gained: one second at -9.81 and one more at -2
  // add up to -11.81.
  engine.System<PhysicsWorld>().gravity = {0, -2, 0};
  PhysicsSteps(50);
  EXPECT_NEAR(ball.velocity().y, -11.81f, 1e-3f);

  Rigidbody& floating = Body("Floating", {10, 100, 0});
  floating.useGravity = false;
  PhysicsSteps(50);
  // Exact comparison is meant here: without gravity nothing may touch the velocity or the height,
  // not even by a rounding error.
  EXPECT_EQ(floating.velocity(), Vector3::zero());
  EXPECT_EQ(floating.transform().position().y, 100.0f);
}

// One row of the push table. The speed is what a push of 4 gives: 4 / mass for Impulse, 4 for
// VelocityChange, 4 * 0.02 / mass for Force and 4 * 0.02 for Acceleration.
struct PushCase {
  const char* name;
  ForceMode mode;
  float mass;
  float expectedSpeed;  // after one physics step of 0.02 s under a push of 4 along X
};

class PushTest : public RigidbodyTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, ChangesVelocityAsItsModeSays) {
  Rigidbody& body = Body("Body", {0, 10, 0});
  body.useGravity = false;
  body.mass = GetParam().mass;
  body.AddForce({4, 0, 0}, GetParam().mode);
  PhysicsSteps(1);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-4f);
  EXPECT_NEAR(body.velocity().y, 0.0f, 1e-6f);
  PhysicsSteps(1);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-4f) << "a push is used up by one step";
}

// With the push of 4, an impulse on mass 2 gives 4 / 2 = 2 and on mass 8 gives 0.5. A force on
// mass 2 gives 4 * 0.02 / 2 = 0.04, and an acceleration gives 4 * 0.02 = 0.08 whatever the mass.
// The rows that ignore mass use 8, so dividing by it by mistake would show.
INSTANTIATE_TEST_SUITE_P(Modes, PushTest,
                         ::testing::Values(PushCase{"ImpulseIsJOverM", ForceMode::Impulse, 2, 2.0f},
                                           PushCase{"ImpulseOnAHeavyBody", ForceMode::Impulse, 8, 0.5f},
                                           PushCase{"VelocityChangeIgnoresMass", ForceMode::VelocityChange, 8, 4},
                                           PushCase{"ForceIsSpreadOverTheStep", ForceMode::Force, 2, 0.04f},
                                           PushCase{"AccelerationIgnoresMass", ForceMode::Acceleration, 8, 0.08f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RigidbodyTest, KinematicBodiesIgnoreForcesAndGravity) {
  Rigidbody& lift = Body("Lift", {0, 3, 0});
  lift.isKinematic = true;
  lift.AddForce({0, 100, 0}, ForceMode::Impulse);
  PhysicsSteps(20);
  // An impulse of 100 or 20 steps of gravity would shift a dynamic body visibly, so exact equality
  // proves neither reached this one.
  EXPECT_EQ(lift.transform().position(), (Vector3{0, 3, 0}));
}

TEST_F(RigidbodyTest, AKinematicMoveCarriesWhatRestsOnIt) {
  Rigidbody& platform = Body("Platform", {0, 0, 0}, {6, 0.5f, 6});
  platform.isKinematic = true;
  // The platform's top is at 0.25 and the crate is half a metre from centre to base, so it rests
  // at 0.75. Starting at 0.8 leaves a 0.05 drop to settle before the ride begins.
  Rigidbody& crate = Body("Crate", {0, 0.8f, 0});
  PhysicsSteps(50);  // settle
  ASSERT_NEAR(crate.transform().position().y, 0.75f, 0.03f);

  const float dt = Time::fixedDeltaTime();
  for (int i = 0; i < 100; ++i) {  // two seconds at one metre per second
    // The target is worked out afresh from the body's current position, with one step per move:
    // 100 moves of 0.02 m make 2 m.
    platform.MovePosition(platform.position() + Vector3{dt, 0, 0});
    PhysicsSteps(1);
  }
  EXPECT_NEAR(platform.transform().position().x, 2.0f, 1e-3f);
  // The crate gets a much wider tolerance than the platform because it may slip while friction
  // brings it up to speed.
  EXPECT_NEAR(crate.transform().position().x, 2.0f, 0.15f) << "friction dragged the crate along";
  EXPECT_NEAR(crate.transform().position().y, 0.75f, 0.05f);
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransform) {
  Rigidbody& door = Body("Door", {0, 0, 0});
  door.isKinematic = true;
  // This step runs with the door at its first place, so the later move has to update a body the
  // world has already simulated.
  PhysicsSteps(1);
  door.transform().SetPosition({0, 0, 5});
  PhysicsSteps(1);
  // Reads the body's own position, not the transform that was just set, to show that the step
  // copied the move across.
  EXPECT_NEAR(door.position().z, 5.0f, 1e-5f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.rigidbody, &door);
  // The ray starts at the door's old centre and meets the near face at 5 - 0.5 = 4.5, so the
  // collision shape has moved as well.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(RigidbodyTest, DragSlowsABodyDown) {
  Rigidbody& puck = Body("Puck", {0, 10, 0});
  puck.useGravity = false;
  // With a drag of 1 the 50 divisions leave 10 / 1.02^50, about 3.72. The smooth curve 10 / e
  // would give about 3.68, which lies outside the tolerance, so the test pins the per-step
  // formula.
  puck.drag = 1;
  puck.SetVelocity({10, 0, 0});
  PhysicsSteps(50);
  // Each step divides the speed by (1 + drag * dt): about e^-1 after a second.
  EXPECT_NEAR(puck.velocity().x, 10.0f * std::pow(1.0f / 1.02f, 50.0f), 0.01f);
}

TEST_F(RigidbodyTest, FreezeRotationKeepsAnOffCentrePushFromSpinning) {
  Rigidbody& free = Body("Free", {0, 10, 0});
  Rigidbody& frozen = Body("Frozen", {5, 10, 0});
  for (Rigidbody* b : {&free, &frozen}) {
    b->useGravity = false;
    b->angularDrag = 0;
  }
  frozen.freezeRotation = true;
  // The point is in world space, half a metre along X from the centre, so the push also gives a
  // turning impulse of 0.5 * 2 = 1 about the Y axis. The frozen body gets the same offset from its
  // own centre at x = 5.
  free.AddForceAtPosition({0, 0, 2}, {0.5f, 10, 0}, ForceMode::Impulse);
  frozen.AddForceAtPosition({0, 0, 2}, {5.5f, 10, 0}, ForceMode::Impulse);
  PhysicsSteps(10);
  EXPECT_GT(free.angularVelocity().Magnitude(), 0.5f);
  EXPECT_GT(Quaternion::Angle(free.transform().rotation(), Quaternion::Identity()), 5.0f);
  EXPECT_EQ(frozen.angularVelocity(), Vector3::zero());
  // Freezing stops only the turning: the full impulse of 2 still becomes 2 m/s along Z.
  EXPECT_NEAR(frozen.velocity().z, 2.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ASleepingBodyStaysUntilWoken) {
  Rigidbody& crate = Body("Crate", {0, 5, 0});
  PhysicsSteps(1);
  crate.Sleep();
  EXPECT_TRUE(crate.IsSleeping());
  PhysicsSteps(10);
  const float y = crate.transform().position().y;
  // The single step before Sleep lowers the crate by only about 0.004 m, which fits the tolerance.
  // Ten more steps of falling would not.
  EXPECT_NEAR(y, 5.0f, 0.01f);
  crate.WakeUp();
  PhysicsSteps(10);
  EXPECT_FALSE(crate.IsSleeping());
  // Ten steps of free fall cover about 0.2 m, so a drop of 0.1 shows that gravity acts again after
  // waking.
  EXPECT_LT(crate.transform().position().y, y - 0.1f);
}

TEST_F(RigidbodyTest, ABodyTeleportedByItsTransformGoesThere) {
  Rigidbody& crate = Body("Crate", {0, 5, 0});
  crate.useGravity = false;
  crate.SetVelocity({1, 0, 0});
  // The body moves under its own speed first, so the teleport has to override a position the
  // simulation has already written.
  PhysicsSteps(1);
  crate.transform().SetPosition({20, 5, 0});
  PhysicsSteps(1);
  EXPECT_NEAR(crate.transform().position().x, 20.02f, 1e-3f) << "placed, then carried on at its speed";
}

TEST_F(RigidbodyTest, CollidersOnChildrenMakeOneBodyAndTurnStaticWithoutIt) {
  Floor(0);
  GameObject& table = Make("Table", {0, 3, 0});
  // The body sits on the parent, which has no collider of its own; both child boxes give it its
  // shape.
  Rigidbody& body = table.AddComponent<Rigidbody>();
  Make<BoxCollider>("Top", {0, 3, 0}, &table.transform()).size = {2, 0.2f, 2};
  Make<BoxCollider>("Base", {0, 2.4f, 0}, &table.transform());
  PhysicsSteps(150);
  // Resting on its base: the base's bottom is 1.1 below the top's centre.
  EXPECT_NEAR(table.transform().position().y, 1.1f, 0.05f);
  EXPECT_NEAR(Quaternion::Angle(table.transform().rotation(), Quaternion::Identity()), 0.0f, 2.0f);

  // From here the colliders stay in the world without a body: rays still hit them, but report no
  // rigidbody, and gravity no longer moves the table.
  body.SetEnabled(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Top");
  EXPECT_EQ(hit.rigidbody, nullptr) << "without a live body its colliders are fixed geometry";
  const Vector3 before = table.transform().position();
  PhysicsSteps(10);
  EXPECT_EQ(table.transform().position(), before);
}

TEST_F(RigidbodyTest, AColliderParentedUnderABodyBecomesPartOfIt) {
  Rigidbody& cart = Body("Cart", {0, 10, 0});
  cart.useGravity = false;
  BoxCollider& crate = Box("Crate", {3, 10, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 20, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody, nullptr);

  // The crate keeps its world place when parented, three metres to the side of the cart. It should
  // then move 1 m along Z in 50 steps, which is where the second ray looks for it.
  crate.transform().SetParent(&cart.transform());
  cart.SetVelocity({0, 0, 1});
  PhysicsSteps(50);
  EXPECT_NEAR(crate.transform().position().z, 1.0f, 1e-3f) << "it rides along as part of the cart";
  ASSERT_TRUE(Physics::Raycast({3, 20, 1}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, &crate);
  EXPECT_EQ(hit.rigidbody, &cart);
}

TEST_F(RigidbodyTest, ATriggerOnAMovingBodyTravelsWithIt) {
  // The ball's own solid box reaches only 0.1 ahead. At 2.2 m its front is at 2.3, short of the
  // post's face at 2.5, so only the sensor touches the post and nothing slows the ball.
  Rigidbody& ball = Body("Ball", {0, 10, 0}, {0.2f, 0.2f, 0.2f});
  ball.useGravity = false;
  BoxCollider& sensor = Make<BoxCollider>("Sensor", {0, 10, 0}, &ball.transform());
  sensor.isTrigger = true;
  // The log sits on the body's object while the trigger is on a child, so calls must reach the
  // body. The sensor also surrounds the ball's own box, and the empty log after 45 steps shows
  // that this pair stays silent.
  TriggerLog& heard = ball.gameObject().AddComponent<TriggerLog>();
  Box("Post", {0, 10, 3});
  ball.SetVelocity({0, 0, 2});
  PhysicsSteps(45);  // 1.8 m: the sensor's front (0.5 ahead) is not yet at the post's face (2.5)
  EXPECT_TRUE(heard.calls.empty());
  PhysicsSteps(10);  // 2.2 m: it is 0.2 in
  ASSERT_FALSE(heard.calls.empty());
  EXPECT_EQ(heard.calls.front(), "Enter:Post");
  EXPECT_NEAR(ball.transform().position().z, 2.2f, 1e-3f);
  EXPECT_EQ(heard.Count("Enter"), 1);
}

}  // namespace
}  // namespace hush
