// Collider shapes as the rest of the game reads them: world bounds, closest
// points, attached bodies, and the field names scene files use.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/engine/Registry.h"

namespace hush {
namespace {

constexpr float EPS = 1e-4f;

// Compares axis by axis, so a failure shows which component is off; the text names the case within
// a longer test.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, EPS) << what;
  EXPECT_NEAR(actual.y, expected.y, EPS) << what;
  EXPECT_NEAR(actual.z, expected.z, EPS) << what;
}

class ColliderTest : public PhysicsTest {};

TEST_F(ColliderTest, BoundsFollowCentreScaleAndRotation) {
  BoxCollider& box = Box("Box", {1, 2, 3}, {1, 2, 4});
  box.center = {0, 1, 0};
  ExpectNear(box.bounds().center, {1, 3, 3}, "centre offset");
  ExpectNear(box.bounds().extents, {0.5f, 1, 2}, "size");
  box.transform().SetLocalScale({2, 1, 1});
  ExpectNear(box.bounds().extents, {1, 1, 2}, "scaled");
  // A quarter turn about Y swaps the X and Z extents, so {1, 1, 2} becomes {2, 1, 1}: bounds are
  // aligned to the world, not to the box.
  box.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  ExpectNear(box.bounds().extents, {2, 1, 1}, "turned a quarter");

  SphereCollider& ball = Make<SphereCollider>("Ball", {0, 0, 0});
  ball.transform().SetLocalScale({1, 3, 2});
  // A sphere cannot become an ellipsoid: radius 0.5 times the largest scale, 3, gives 1.5 on every
  // axis.
  ExpectNear(ball.bounds().extents, {1.5f, 1.5f, 1.5f}, "a ball takes its largest stretch");

  CapsuleCollider& pole = Make<CapsuleCollider>("Pole", {0, 0, 0});
  // Direction 0 lays the capsule along X, so its half height of 1 moves to that axis and the
  // radius 0.5 remains on the others.
  pole.direction = 0;
  ExpectNear(pole.bounds().extents, {1, 0.5f, 0.5f}, "lying along X");
  pole.transform().SetLocalScale({2, 1, 1});
  ExpectNear(pole.bounds().extents, {2, 0.5f, 0.5f}, "stretched along its axis");
}

TEST_F(ColliderTest, ClosestPointIsOnTheSurfaceOrThePointItselfInside) {
  BoxCollider& box = Box("Box", {0, 0, 0}, {2, 2, 2});
  ExpectNear(box.ClosestPoint({5, 0.5f, 0}), {1, 0.5f, 0}, "beside a face");
  ExpectNear(box.ClosestPoint({5, 5, 5}), {1, 1, 1}, "off a corner");
  ExpectNear(box.ClosestPoint({0.2f, -0.3f, 0.1f}), {0.2f, -0.3f, 0.1f}, "inside");
  SphereCollider& ball = Make<SphereCollider>("Ball", {10, 0, 0});
  ExpectNear(ball.ClosestPoint({10, 4, 0}), {10, 0.5f, 0}, "above a ball");
  CapsuleCollider& pill = Make<CapsuleCollider>("Pill", {20, 0, 0});
  // The pill's top is half its height, 1, above the centre; beside the straight part only the
  // radius 0.5 counts.
  ExpectNear(pill.ClosestPoint({20, 9, 0}), {20, 1, 0}, "over the top cap");
  ExpectNear(pill.ClosestPoint({23, 0.2f, 0}), {20.5f, 0.2f, 0}, "beside the middle");
}

TEST_F(ColliderTest, AttachedRigidbodyIsTheNearestLiveBodyAbove) {
  GameObject& cart = Make("Cart");
  Rigidbody& body = cart.AddComponent<Rigidbody>();
  BoxCollider& own = cart.AddComponent<BoxCollider>();
  // The wheel has no body of its own and must find the cart's through its parent.
  BoxCollider& wheel = Make<BoxCollider>("Wheel", {}, &cart.transform());
  BoxCollider& loose = Box("Loose", {5, 0, 0});
  EXPECT_EQ(own.attachedRigidbody(), &body);
  EXPECT_EQ(wheel.attachedRigidbody(), &body);
  EXPECT_EQ(loose.attachedRigidbody(), nullptr);
  // A disabled body no longer counts, and the child then reports none at all.
  body.SetEnabled(false);
  EXPECT_EQ(wheel.attachedRigidbody(), nullptr);
}

// Needs no simulated world, only the type registry. Renaming a field there breaks scene files that
// use the old name, which this list catches.
TEST(ColliderRegistry, SceneFilesFindEveryShapeFieldByName) {
  const struct {
    const char* type;
    std::vector<const char*> fields;
  } types[] = {
      {"BoxCollider", {"isTrigger", "center", "size"}},
      {"SphereCollider", {"isTrigger", "center", "radius"}},
      {"CapsuleCollider", {"isTrigger", "center", "radius", "height", "direction"}},
      {"CharacterController", {"center", "height", "radius", "stepOffset", "slopeLimit", "skinWidth"}},
      {"Rigidbody", {"mass", "drag", "angularDrag", "useGravity", "isKinematic", "freezeRotation"}},
  };
  for (const auto& t : types) {
    const TypeInfo* info = Registry::Get().Find(t.type);
    ASSERT_NE(info, nullptr) << t.type;
    EXPECT_TRUE(info->add) << t.type << " can be added by a scene file";
    for (const char* field : t.fields)
      EXPECT_NE(Registry::Get().FindField(*info, field), nullptr) << t.type << "." << field;
  }
}

TEST_F(ColliderTest, FieldsSetByNameShapeTheCollider) {
  GameObject& zone = Make("Zone");
  const TypeInfo* info = Registry::Get().Find("BoxCollider");
  ASSERT_NE(info, nullptr);
  // The cast holds because this type info was looked up as "BoxCollider", so its add creates one.
  auto& box = static_cast<BoxCollider&>(info->add(zone));
  ImmediateFieldReader reader;
  ASSERT_TRUE(Registry::Get().FindField(*info, "size")->read(box, json::array({4, 2, 6}), reader));
  ASSERT_TRUE(Registry::Get().FindField(*info, "isTrigger")->read(box, true, reader));
  EXPECT_TRUE(box.isTrigger);
  // Extents are half sizes, so {4, 2, 6} reads back as {2, 1, 3}.
  ExpectNear(box.bounds().extents, {2, 1, 3}, "size from the scene");
}

}  // namespace
}  // namespace hush
