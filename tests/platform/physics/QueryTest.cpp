// Rays, shape casts and overlaps: what they hit, in what order, and what
// they look through.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

namespace hush {
namespace {

constexpr float EPS = 1e-3f;

class QueryTest : public PhysicsTest {
 protected:
  // Three unit boxes straight ahead, made out of order so sorting is real.
  QueryTest() : far(Box("Far", {0, 0, 15})), near(Box("Near", {0, 0, 5})), middle(Box("Middle", {0, 0, 10})) {}
  // Members are initialised in the order they are declared, so this order also sets the creation
  // order: far, near, middle. Sorting them by distance here would weaken the tests of hit order.
  BoxCollider& far;
  BoxCollider& near;
  BoxCollider& middle;
};

TEST_F(QueryTest, RaycastReportsTheNearestHitWithPointNormalAndDistance) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &near);
  EXPECT_EQ(hit.transform, &near.transform());
  // A collider without a body reports its own transform and no rigidbody.
  EXPECT_EQ(hit.rigidbody, nullptr);
  // The box is 1 deep around z = 5, so its front face is at 4.5, with its normal pointing back
  // along the ray.
  EXPECT_NEAR(hit.distance, 4.5f, EPS);
  EXPECT_NEAR(hit.point.z, 4.5f, EPS);
  EXPECT_NEAR(hit.normal.z, -1.0f, EPS);
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
  const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 2});  // direction need not be unit length
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, &near);
  EXPECT_EQ(hits[1].collider, &middle);
  EXPECT_EQ(hits[2].collider, &far);
  // Distances are in world units, not multiples of the direction: with length 2 the middle box is
  // still 9.5 away, not 4.75.
  EXPECT_NEAR(hits[1].distance, 9.5f, EPS);
  EXPECT_NEAR(hits[2].distance, 14.5f, EPS);
}

TEST_F(QueryTest, RaycastAllIntoAListReplacesWhatItHeld) {
  std::vector<RaycastHit> hits(5);  // what an earlier ray left
  // This overload returns the number of hits and must drop the five old entries; a miss has to
  // leave the list empty as well.
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits), 3);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, &near);
  EXPECT_EQ(hits[1].collider, &middle);
  EXPECT_EQ(hits[2].collider, &far);
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, -1}, hits), 0);
  EXPECT_TRUE(hits.empty());
}

TEST_F(QueryTest, MaxDistanceAndDirectionLimitWhatIsFound) {
  // The front face at 4.5 lies beyond 4.0 but within 4.6.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0})) << "no direction, no ray";
  // Within 12 lie the faces at 4.5 and 9.5, but not the one at 14.5.
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 12).size(), 2u);
}

TEST_F(QueryTest, LayerMaskSkipsLayersLeftOut) {
  near.gameObject().SetLayer(8);
  middle.gameObject().SetLayer(9);
  struct Case {
    int mask;
    Collider* first;
  };
  // Bit n of the mask stands for layer n. Leaving out bit 8 makes the ray pass through the near
  // box, and leaving out 8 and 9 lets it reach the far one.
  for (const Case& c :
       {Case{~0, &near}, Case{~(1 << 8), &middle}, Case{~((1 << 8) | (1 << 9)), &far}, Case{1 << 9, &middle}}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, c.mask)) << c.mask;
    EXPECT_EQ(hit.collider, c.first) << c.mask;
  }
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Mathf::Infinity, 1 << 3));
}

TEST_F(QueryTest, TriggersAreSeenOnlyWhenAskedFor) {
  // Stands in front of the near box, so a ray that noticed triggers by default would report it
  // first.
  BoxCollider& zone = Zone("Zone", {0, 0, 2}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &near);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, ~0, QueryTriggers::Collide));
  EXPECT_EQ(hit.collider, &zone);
  EXPECT_NEAR(hit.distance, 1.5f, EPS);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 0.2f).size(), 0u);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 0.2f, ~0, QueryTriggers::Collide).size(), 1u);
}

TEST_F(QueryTest, OnlyLiveCollidersAreHit) {
  // Covers both ways of being out of play: a disabled component and an inactive object. Enabling
  // it again must work without a physics step in between.
  near.SetEnabled(false);
  middle.gameObject().SetActive(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &far);
  near.SetEnabled(true);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &near);
}

TEST_F(QueryTest, AQueryRightAfterATeleportSeesTheNewPose) {
  // The step puts the old poses into the physics world first; otherwise the query would have
  // nothing stale to overcome.
  PhysicsSteps(1);
  near.transform().SetPosition({0, 0, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 1.5f, EPS);
  near.transform().SetPosition({0, 10, 5});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &middle);
}

TEST_F(QueryTest, ScaleAndSizeChangesReshapeTheCollider) {
  near.transform().SetLocalScale({1, 1, 3});  // now 3 deep: its front face moves to z = 3.5
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 3.5f, EPS);
  // With the scale of 3 this makes the box 6 deep, its front at 5 - 3 = 2. The next ray still
  // measures 3.5, because a change of size, unlike one of the Transform, is not picked up by a
  // query.
  near.size = {1, 1, 2};  // 6 deep, from the next physics step or an explicit sync
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 3.5f, EPS);
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 2.0f, EPS);
  near.size = {1, 1, 1};
  PhysicsSteps(1);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 3.5f, EPS);
}

TEST_F(QueryTest, ARayStartingInsideAColliderLooksOutOfIt) {
  RaycastHit hit;
  // The ray starts at the centre of the near box, which must not be reported.
  ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &middle);
}

TEST_F(QueryTest, AHitOnABodyPartNamesThePartTheBodyAndTheBodysTransform) {
  GameObject& cart = Make("Cart", {0, 0, 3});
  Rigidbody& body = cart.AddComponent<Rigidbody>();
  body.isKinematic = true;
  BoxCollider& left = Make<BoxCollider>("Left", {-2, 0, 3}, &cart.transform());
  BoxCollider& right = Make<BoxCollider>("Right", {2, 0, 3}, &cart.transform());
  // Each ray starts at its part's own x. The collider names the part, while the rigidbody and the
  // transform belong to the cart that carries both.
  for (BoxCollider* part : {&left, &right}) {
    RaycastHit hit;
    const Vector3 from{part->transform().position().x, 0, 0};
    ASSERT_TRUE(Physics::Raycast(from, {0, 0, 1}, hit)) << part->name();
    EXPECT_EQ(hit.collider, part);
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_EQ(hit.transform, &cart.transform());
    EXPECT_EQ(part->attachedRigidbody(), &body);
    EXPECT_NEAR(hit.distance, 2.5f, EPS);
  }
}

TEST_F(QueryTest, LinecastStopsAtItsEnd) {
  RaycastHit hit;
  // The end point is the limit: z = 4 falls short of the face at 4.5, and 12 goes past it.
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}, hit));
  ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 12}, hit));
  EXPECT_EQ(hit.collider, &near);
}

TEST_F(QueryTest, SphereAndCapsuleCastsStopWhereTheShapeTouches) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &near);
  // The distance is how far the sphere's centre travels, 4.5 - 0.5 = 4, while the hit point lies
  // on the face at 4.5.
  EXPECT_NEAR(hit.distance, 4.0f, 0.01f);
  EXPECT_NEAR(hit.point.z, 4.5f, 0.01f);
  // A sphere passing beside the box by less than its radius still clips it.
  ASSERT_TRUE(Physics::SphereCast({0.8f, 0, 0}, 0.5f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &near);
  // The box side is at x = 0.5: a centre at 0.8 is 0.3 away and touches with radius 0.5, one at
  // 1.2 is 0.7 away and passes.
  EXPECT_FALSE(Physics::SphereCast({1.2f, 0, 0}, 0.5f, {0, 0, 1}, hit));

  // An upright capsule beside the boxes, tall enough to reach a box up high.
  BoxCollider& high = Box("High", {3, 1.5f, 5});
  // The points are the centres of the end caps, so the capsule reaches up to 1 + 0.25, above the
  // box's underside at y = 1. With the upper point at 0.5 it ends at 0.75 and passes below.
  ASSERT_TRUE(Physics::CapsuleCast({3, -1, 0}, {3, 1, 0}, 0.25f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &high);
  EXPECT_NEAR(hit.distance, 4.25f, 0.01f);
  EXPECT_FALSE(Physics::CapsuleCast({3, -1, 0}, {3, 0.5f, 0}, 0.25f, {0, 0, 1}, hit));
}

TEST_F(QueryTest, OverlapSphereAndCheckCapsuleFindWhatIsInside) {
  // The faces at 5.5 and 9.5 are both 2 away from the centre, so 2.2 reaches both boxes and 1.8
  // neither.
  auto found = Physics::OverlapSphere({0, 0, 7.5f}, 2.2f);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], &near);
  EXPECT_EQ(found[1], &middle);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 7.5f}, 1.8f).empty());
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 6}, 0.6f));
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 6}, 0.4f));
  // Both end points are well outside the box, so only the shaft between them can find it.
  EXPECT_TRUE(Physics::CheckCapsule({0, 3, 10}, {0, -3, 10}, 0.1f));
  EXPECT_FALSE(Physics::CheckCapsule({0, 3, 7.5f}, {0, -3, 7.5f}, 0.1f));
}

// Uses no fixture, so no engine is set up: queries must answer with no hit instead of requiring a
// world.
TEST(PhysicsWithoutAnEngine, QueriesComeBackEmpty) {
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({}, {0, 0, 1}, hit));
  EXPECT_TRUE(Physics::RaycastAll({}, {0, 0, 1}).empty());
  EXPECT_TRUE(Physics::OverlapSphere({}, 1).empty());
}

}  // namespace
}  // namespace hush
