// The navigation mesh made from a room's colliders, and the agent that walks
// it: round walls, never through them, at its base offset above the floor.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Shared room for the tests: SetUp lays the floor, each test adds its own obstacles and then an
// agent. Distances are in metres, and 60 frames make one second.
class NavMeshAgentTest : public SimWorld {
 protected:
  // A 12 x 12 m floor whose walking surface is at y = 0.
  void SetUp() override { Solid("Floor", {0, -0.1f, 0}, {12, 0.2f, 12}); }

  // The box is centred on the object, so the floor at y = -0.1 with a height of 0.2 has its top at
  // 0.
  GameObject& Solid(const std::string& name, Vector3 centre, Vector3 size) {
    GameObject& block = Make(name, centre);
    block.AddComponent<BoxCollider>().size = size;
    return block;
  }
  // A wall across the middle (x = 0) with a way round at either end.
  void Wall() { Solid("Wall", {0, 1, 0}, {0.4f, 2, 8}); }
  // The position is where the feet go. Several tests work out their times from this speed of 2
  // m/s.
  NavMeshAgent& Agent(Vector3 feet) {
    NavMeshAgent& agent = Make<NavMeshAgent>("Dancer", feet);
    agent.speed = 2;
    return agent;
  }
  NavSystem& Nav() { return engine.System<NavSystem>(); }
};

TEST_F(NavMeshAgentTest, WalksRoundAWallToItsDestinationWithoutCrossingIt) {
  // The wall covers z from -4 to 4 on a floor that reaches 6 each way, leaving 2 m at either end.
  // It is built before the path is requested.
  Wall();
  NavMeshAgent& agent = Agent({-3, 0, 0});
  ASSERT_TRUE(agent.SetDestination({3, 0, 0}));
  EXPECT_GT(agent.corners().size(), 2u) << "the straight line runs through the wall";
  EXPECT_FALSE(agent.reached());
  float previousX = -3;
  // The frame limit of 10 s keeps an agent that gets stuck from hanging the test.
  for (int frame = 0; frame < 60 * 10 && !agent.reached(); ++frame) {
    Step();
    const Vector3 p = agent.transform().position();
    // A change of sign in x means the agent has just passed the plane of the wall, which is
    // allowed only beyond its ends.
    if ((previousX < 0) != (p.x < 0)) {
      EXPECT_GT(std::fabs(p.z), 4.0f) << "crossed where the wall stands";
    }
    previousX = p.x;
  }
  EXPECT_TRUE(agent.reached());
  EXPECT_LT(Vector3::Distance(agent.transform().position(), {3, 0, 0}), 0.15f);
  EXPECT_NEAR(agent.transform().position().y, 0, 0.03f);
}

// Straight 6 m at 2 m/s takes 3 s; the way round a wall takes longer.
TEST_F(NavMeshAgentTest, KeepsItsSpeed) {
  NavMeshAgent& agent = Agent({-3, 0, 0});
  ASSERT_TRUE(agent.SetDestination({3, 0, 0}));
  // After 2.9 s the agent has covered about 5.8 of the 6 m and must still be at full speed; 0.2 s
  // later it has to be there.
  Seconds(2.9f);
  EXPECT_FALSE(agent.reached());
  EXPECT_NEAR(agent.velocity().Magnitude(), 2, 0.05f);
  Seconds(0.2f);
  EXPECT_TRUE(agent.reached());
  EXPECT_NEAR(agent.velocity().Magnitude(), 0, 1e-3f) << "it stops there";
}

TEST_F(NavMeshAgentTest, TheBodyRidesBaseOffsetAboveTheFloorAndFollowsItsChanges) {
  NavMeshAgent& agent = Agent({0, 3, 0});  // placed in the air: lands on the floor
  agent.baseOffset = 0.5f;
  // One step is enough to bring the agent down from y = 3, and later for a changed offset to show.
  Step();
  EXPECT_NEAR(agent.transform().position().y, 0.5f, 0.03f);
  agent.baseOffset = 0.6f;
  Step();
  EXPECT_NEAR(agent.transform().position().y, 0.6f, 0.03f);
  // The next position is the point on the floor; the base offset is added only to the body.
  EXPECT_NEAR(agent.nextPosition().y, 0, 0.03f);
}

TEST_F(NavMeshAgentTest, PutSomewhereElseItWalksOnFromThere) {
  NavMeshAgent& agent = Agent({-3, 0, -3});
  ASSERT_TRUE(agent.SetDestination({3, 0, -3}));
  Seconds(0.5f);
  agent.transform().SetPosition({-3, 0, 3});  // a scenario or a lift moves it
  Step();
  // One frame at 2 m/s moves the agent about 0.03 m, so z stays above 2.9 unless it returns to its
  // old path at z = -3.
  EXPECT_GT(agent.transform().position().z, 2.9f) << "no snapping back to where it was";
  EXPECT_TRUE(agent.SetDestination({3, 0, 3}));
  Seconds(4);
  EXPECT_TRUE(agent.reached());
}

TEST_F(NavMeshAgentTest, AGoalOutOfReachLeadsAsNearAsTheFloorGoesButIsNotReached) {
  // A closed pen round the goal.
  Solid("North", {3, 1, 1.5f}, {3, 2, 0.3f});
  // The walls are centred 1.5 m from the goal and 0.3 m thick, so the pen's outer faces are 1.65 m
  // away, the figure used below.
  Solid("South", {3, 1, -1.5f}, {3, 2, 0.3f});
  Solid("East", {4.5f, 1, 0}, {0.3f, 2, 3});
  Solid("West", {1.5f, 1, 0}, {0.3f, 2, 3});
  NavMeshAgent& agent = Agent({-4, 0, 0});
  // Setting the destination succeeds even though the goal cannot be reached: the path then ends at
  // the nearest place the floor allows.
  ASSERT_TRUE(agent.SetDestination({3, 0, 0}));
  Seconds(8);
  EXPECT_FALSE(agent.reached());
  const Vector3 p = agent.transform().position();
  EXPECT_FALSE(std::fabs(p.x - 3) < 1.65f && std::fabs(p.z) < 1.65f) << "it stays outside the pen";
  EXPECT_LT(Vector3::Distance(p, {3, 0, 0}), 2.5f) << "but walks up to it";
}

TEST_F(NavMeshAgentTest, ZonesBodiesAndCharactersAreNoPartOfTheFloorPlan) {
  // The zone lies right across the straight line from x = -3 to 3, so counting a trigger as solid
  // would add corners to the path.
  GameObject& zone = Solid("Zone", {0, 1, 0}, {1, 2, 8});
  zone.GetComponent<BoxCollider>()->isTrigger = true;
  GameObject& crate = Solid("Crate", {0, 0.5f, 2}, {1, 1, 1});
  crate.AddComponent<Rigidbody>().isKinematic = true;
  Make("Player", {0, 0, -2}).AddComponent<CharacterController>();
  NavMeshAgent& agent = Agent({-3, 0, 0});
  ASSERT_TRUE(agent.SetDestination({3, 0, 0}));
  // Two corners are just the start and the end.
  EXPECT_EQ(agent.corners().size(), 2u) << "nothing stands in the way";
}

TEST_F(NavMeshAgentTest, VisitsItsWaypointsInTurnOverAndOver) {
  NavMeshAgent& agent = Agent({-3, 0, -3});
  for (const Vector3 p : {Vector3{3, 0, -3}, Vector3{3, 0, 3}})
    agent.waypoints.push_back(Ref<Transform>(&Make("Point", p).transform()));
  std::vector<int> order;
  // The legs end at 3, 6 and 9 s, so 11 s stops the run partway through the fourth.
  for (int frame = 0; frame < 60 * 11; ++frame) {
    Step();
    // Only changes of the index are recorded, which turns hundreds of frames into the order of the
    // visits.
    if (order.empty() || order.back() != agent.waypointIndex()) order.push_back(agent.waypointIndex());
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 0, 1})) << "6 m legs at 2 m/s for 11 s";
}

TEST_F(NavMeshAgentTest, OnlyTheFloorTopIsWalkable) {
  const NavMesh& mesh = Nav().Mesh();
  ASSERT_FALSE(mesh.empty());
  Vector3 onFloor;
  // The second argument is the search distance: 1 m finds the floor from 0.5 m above, but not from
  // 5 m below.
  ASSERT_TRUE(mesh.SamplePosition({2, 0.5f, 2}, 1, onFloor));
  EXPECT_NEAR(onFloor.y, 0, 0.03f);
  EXPECT_FALSE(mesh.SamplePosition({2, -5, 2}, 1, onFloor)) << "nothing to stand on below the slab";
  // The mesh ends an agent's radius inside the floor's edge at 6, and a search of 0.1 m does not
  // reach back to it.
  EXPECT_FALSE(mesh.SamplePosition({5.9f, 0, 5.9f}, 0.1f, onFloor)) << "the agent's radius stays off the edge";
}

TEST_F(NavMeshAgentTest, ALevelWithNothingToWalkOnSaysSoOnceAndTheAgentStandsStill) {
  engine.Destroy(*FindObject("Floor"));
  Step();
  // The mesh is invalidated once the floor is gone and before the agent asks for a path, so the
  // request meets a level without walkable ground.
  Nav().Invalidate();
  NavMeshAgent& agent = Agent({0, 1, 0});
  EXPECT_FALSE(agent.SetDestination({3, 0, 0}));
  // Half a second covers many frames, so a warning repeated every frame would push the count above
  // 1. The agent must also keep its height, not drop.
  Seconds(0.5f);
  EXPECT_EQ(agent.transform().position(), (Vector3{0, 1, 0}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "navigation mesh"));
}

}  // namespace
}  // namespace hush
