// The dancer strolls on a navigation mesh made from the room's colliders and
// is lifted by its offset at once and every ten seconds.
#include <gtest/gtest.h>

#include "AnimatedWorld.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "residents/CorrectionDancer.h"

namespace hush {
namespace {

// Lets a NavMeshAgent walk a room while CorrectionDancer raises its baseOffset by a fixed amount
// at intervals. The lift must move the body alone: nextPosition stays on the floor, and Lift
// measures the gap between the two. The sofa blocks the straight way across, so a route has to
// bend round it.
class DancerTest : public AnimatedWorld {
 protected:
  void SetUp() override {
    GameObject& floor = Make("Floor", {0, -0.1f, 0});
    floor.AddComponent<BoxCollider>().size = {10, 0.2f, 10};
    GameObject& sofa = Make("Sofa", {0, 0.4f, 0});
    sofa.AddComponent<BoxCollider>().size = {1, 0.8f, 4};
    GameObject& body = Make("Dancer", {-3, 0, 0});
    agent = &body.AddComponent<NavMeshAgent>();
    agent->speed = 1.5f;
    dancer = &body.AddComponent<CorrectionDancer>();
    dancer->offset = 0.1f;
  }
  float Lift() { return agent->transform().position().y - agent->nextPosition().y; }

  NavMeshAgent* agent = nullptr;
  CorrectionDancer* dancer = nullptr;
};

TEST_F(DancerTest, RaisedByTheOffsetAtOnceAndAboutEveryTenSeconds) {
  Step();
  EXPECT_NEAR(agent->baseOffset, 0.1f, 1e-6f) << "the first correction comes in the first frame";
  // The checks at about 9.9 s and 10.1 s bracket the second correction, which adds another 0.1 to
  // the first.
  Seconds(9.9f);
  EXPECT_NEAR(agent->baseOffset, 0.1f, 1e-6f);
  Seconds(0.2f);
  EXPECT_NEAR(agent->baseOffset, 0.2f, 1e-6f);
  EXPECT_NEAR(Lift(), 0.2f, 1e-4f) << "the body rides that far above the floor";
}

TEST_F(DancerTest, ReachesItsDestinationRoundTheSofaWhileBeingLifted) {
  Step();
  ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
  EXPECT_GT(agent->corners().size(), 2u) << "the sofa is in the way";
  // At 1.5 units a second this allows 9 units, enough for the detour, and ends before the second
  // lift.
  Seconds(6);
  EXPECT_TRUE(agent->reached());
  const Vector3 feet = agent->nextPosition();
  EXPECT_LT(Vector3::Distance({feet.x, 0, feet.z}, {3, 0, 0}), 0.1f);
  EXPECT_NEAR(feet.y, 0, 0.03f) << "feet on the floor";
  EXPECT_NEAR(Lift(), 0.1f, 1e-4f);
}

}  // namespace
}  // namespace hush
