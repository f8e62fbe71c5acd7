// Projection and picking rays: what aiming, screen-space UI markers and the
// renderer read from a camera.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/StaticState.h"
#include "platform/math/MathExpect.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"

namespace hush {
namespace {

using mathtest::Near;

// Places cameras in a bare engine and checks both directions of the projection: world points to
// viewport positions, and viewport or screen positions to rays. Viewport x and y run from 0 to 1
// from the bottom left, and z is the depth in world units along the view. The expected values
// assume a vertical field of view of 60 degrees, a near plane at 0.1 and a screen of 1280 by 720
// unless a test sets otherwise.
class CameraTest : public ::testing::Test {
 protected:
  // The destructor's body runs before members are destroyed, so the static state is reset while
  // the engine still exists.
  ~CameraTest() override { StaticState::ResetAll(); }

  // With the default arguments the camera sits at the origin and looks along +Z.
  Camera& MakeCamera(const std::string& name, Vector3 position = {}, Vector3 euler = {}) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    object.transform().SetEulerAngles(euler);
    return object.AddComponent<Camera>();
  }

  Engine engine;
};

TEST_F(CameraTest, PointStraightAheadIsTheViewportCentreAtItsDepth) {
  // Turned to look along +X from somewhere off the origin.
  Camera& camera = MakeCamera("Eye", {1, 2, 3}, {0, 90, 0});
  const Vector3 ahead = camera.transform().position() + camera.transform().forward() * 7;
  EXPECT_TRUE(Near(camera.WorldToViewportPoint(ahead), {0.5f, 0.5f, 7}, 1e-4f));
}

TEST_F(CameraTest, EdgesOfTheFieldOfViewAreTheViewportEdges) {
  Camera& camera = MakeCamera("Eye");
  // 30 degrees is half the field of view, so at depth 10 the view reaches 10 * tan 30, about 5.77,
  // up and down, and 16/9 of that, about 10.26, to each side.
  const float halfHeight = Mathf::Tan(30 * Mathf::Deg2Rad) * 10;
  const float halfWidth = halfHeight * 16.0f / 9.0f;
  EXPECT_TRUE(Near(camera.WorldToViewportPoint({0, halfHeight, 10}), {0.5f, 1, 10}, 1e-4f));
  EXPECT_TRUE(Near(camera.WorldToViewportPoint({-halfWidth, -halfHeight, 10}), {0, 0, 10}, 1e-4f));
  EXPECT_LT(camera.WorldToViewportPoint({0, 0, -4}).z, 0) << "behind the camera";
}

TEST_F(CameraTest, ViewportRayStartsOnTheNearPlaneAndProjectsBackToItsPoint) {
  Camera& camera = MakeCamera("Eye", {0, 1.6f, 0}, {20, 45, 0});
  const Ray centre = camera.ViewportPointToRay({0.5f, 0.5f, 0});
  EXPECT_TRUE(Near(centre.direction, camera.transform().forward()));
  EXPECT_TRUE(Near(centre.origin, camera.transform().position() + camera.transform().forward() * 0.1f));

  // Makes the round trip from viewport to ray and back. A point 25 along the ray must project onto
  // the x and y it came from, including at a corner; its depth is not compared.
  for (Vector3 viewport : {Vector3{0.25f, 0.8f, 0}, Vector3{1, 0, 0}, Vector3{0.9f, 0.4f, 0}}) {
    const Ray ray = camera.ViewportPointToRay(viewport);
    EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-5f);
    const Vector3 back = camera.WorldToViewportPoint(ray.GetPoint(25));
    EXPECT_NEAR(back.x, viewport.x, 1e-4f);
    EXPECT_NEAR(back.y, viewport.y, 1e-4f);
  }
}

TEST_F(CameraTest, ScreenPixelsMapOntoTheViewportFromTheBottomLeft) {
  Camera& camera = MakeCamera("Eye", {}, {0, -90, 0});
  EXPECT_TRUE(Near(camera.ScreenPointToRay({640, 360, 0}).direction, Vector3::left()));
  const Ray corner = camera.ScreenPointToRay({1280, 720, 0});
  const Ray viewportCorner = camera.ViewportPointToRay({1, 1, 0});
  EXPECT_TRUE(Near(corner.direction, viewportCorner.direction));

  Screen::SetSize(800, 800);
  // The aspect must follow the new screen size even though the camera was made before the change.
  EXPECT_FLOAT_EQ(camera.aspect(), 1);
  EXPECT_TRUE(Near(camera.ScreenPointToRay({400, 400, 0}).direction, Vector3::left()));
  // A square screen no longer stretches the view sideways.
  camera.transform().SetEulerAngles({0, 0, 0});
  // On a square screen the half width equals the half height, about 5.77, so this point lies on
  // the left edge. At 16:9 it would land at about 0.22.
  EXPECT_NEAR(camera.WorldToViewportPoint({-Mathf::Tan(30 * Mathf::Deg2Rad) * 10, 0, 10}).x, 0, 1e-4f);
}

TEST_F(CameraTest, OrthographicRaysRunParallelFromAcrossTheNearPlane) {
  Camera& camera = MakeCamera("Map", {0, 50, 0}, {90, 0, 0});  // looking straight down
  camera.orthographic = true;
  camera.orthographicSize = 10;
  const Ray top = camera.ViewportPointToRay({0.5f, 1, 0});
  EXPECT_TRUE(Near(top.direction, Vector3::down()));
  // The size of 10 is half the view's height. Looking down, the top of the view points along +Z,
  // so the top ray starts at z = 10 and 0.1 below the camera.
  EXPECT_TRUE(Near(top.origin, {0, 49.9f, 10}, 1e-4f));
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstLiveOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = MakeCamera("Security");
  Camera& tagged = MakeCamera("Player");
  EXPECT_EQ(Camera::main(), &first);

  tagged.gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), &tagged);
  // A disabled camera loses its claim despite the tag, and the choice falls back to the untagged
  // one.
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &first);
  first.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ProjectionFollowsTheFieldOfView) {
  Camera& camera = MakeCamera("Eye");
  const Vector3 point{0, 3, 10};
  const float before = camera.WorldToViewportPoint(point).y;
  camera.fieldOfView = 30;  // zooming in pushes the point up and off the screen
  // At 60 degrees the point sits at 0.5 + 0.5 * 3 / 5.77, about 0.76. At 30 the half height
  // shrinks to about 2.68, which puts it at about 1.06.
  EXPECT_GT(camera.WorldToViewportPoint(point).y, 1);
  EXPECT_LT(before, 1);
}

}  // namespace
}  // namespace hush
