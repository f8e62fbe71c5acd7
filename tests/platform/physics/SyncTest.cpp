// What the physics sync picks up, now that it looks only below the
// transforms that changed: moves of any ancestor, reparenting, field changes
// without any move, and objects destroyed right after they moved.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

namespace hush {
namespace {

constexpr float EPS = 1e-3f;

class SyncTest : public PhysicsTest {
 protected:
  // The distance a ray straight down from high above x meets something at.
  float DropAt(float x) {
    RaycastHit hit;
    return Physics::Raycast({x, 20, 0}, {0, -1, 0}, hit, 50) ? hit.distance : -1;
  }
};

TEST_F(SyncTest, MovingAnAncestorMovesTheCollidersBelowItForQueriesAtOnce) {
  GameObject& grandparent = Make("Grandparent");
  GameObject& parent = Make("Parent", {}, &grandparent.transform());
  Make<BoxCollider>("Block", {0, 0, 0}, &parent.transform());
  EXPECT_NEAR(DropAt(0), 19.5f, EPS);
  grandparent.transform().SetPosition({5, 0, 0});
  EXPECT_NEAR(DropAt(5), 19.5f, EPS);
  EXPECT_LT(DropAt(0), 0) << "nothing is left where it was";
  grandparent.transform().SetLocalScale({1, 4, 1});
  EXPECT_NEAR(DropAt(5), 18.0f, EPS) << "a scaled ancestor stretches the shape";
}

TEST_F(SyncTest, FieldChangesWithoutAnyMoveArePickedUpAtTheNextStep) {
  BoxCollider& block = Box("Block", {});
  EXPECT_NEAR(DropAt(0), 19.5f, EPS);
  block.size = {1, 3, 1};
  block.center = {0, 1, 0};
  PhysicsSteps(1);
  EXPECT_NEAR(DropAt(0), 17.5f, EPS);
  block.isTrigger = true;
  PhysicsSteps(1);
  EXPECT_LT(DropAt(0), 0) << "a trigger is no surface for rays";
}

TEST_F(SyncTest, AColliderReparentedUnderAMovedObjectFollowsIt) {
  GameObject& cart = Make("Cart", {-10, 0, 0});
  BoxCollider& load = Box("Load", {});
  PhysicsSteps(1);
  load.transform().SetParent(&cart.transform(), false);  // keeps local zero: lands on the cart
  cart.transform().SetPosition({-8, 0, 0});
  EXPECT_NEAR(DropAt(-8), 19.5f, EPS);
  EXPECT_LT(DropAt(0), 0);
}

TEST_F(SyncTest, AnObjectDestroyedRightAfterItMovedIsGoneAndNothingBreaks) {
  BoxCollider& block = Box("Block", {});
  GameObject& child = Make("Child", {}, &block.transform());
  block.transform().SetPosition({3, 0, 0});
  child.transform().SetPosition({3, 1, 0});
  engine.DestroyImmediate(block.gameObject());  // both transforms wait in the journal
  PhysicsSteps(2);
  EXPECT_LT(DropAt(3), 0);
}

}  // namespace
}  // namespace hush
