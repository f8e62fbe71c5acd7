// Whether a mesh would be on screen, answered headless: what culling-aware
// game code (and the renderer's own culling) rely on.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace hush {
namespace {

// isVisible takes no camera and answers for whichever cameras are live, so each test starts with
// exactly one.
class VisibilityTest : public ::testing::Test {
 protected:
  // A camera at the origin looking down +Z, 60 degrees high, 16:9.
  VisibilityTest() : camera(GameObject::Create("Eye").AddComponent<Camera>()) {}

  MeshRenderer& Mesh(Vector3 position, Vector3 size = {1, 1, 1}) {
    GameObject& object = GameObject::Create("Mesh");
    object.transform().SetPosition(position);
    MeshRenderer& mesh = object.AddComponent<MeshRenderer>();
    mesh.size = size;
    return mesh;
  }

  // Must stay declared before `camera`: members are initialised in declaration order, and the
  // initialiser of `camera` already creates an object.
  Engine engine;
  Camera& camera;
};

struct Placement {
  const char* what;
  Vector3 position;
  Vector3 size;
  bool visible;
};

// Adds the row parameter to the camera fixture, so each placement runs as its own test with a
// fresh camera and a single mesh.
class PlacementTest : public VisibilityTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlacementTest, MeshIsVisibleOnlyInsideTheView) {
  const Placement& p = GetParam();
  // The two edge rows turn on the half width, about 10.26 at depth 10. The mesh at 11 with width 2
  // starts at 10 and pokes in. The one at 11.5 with width 1 starts at 11, outside even at its back
  // face, where the half width is 10.78.
  EXPECT_EQ(Mesh(p.position, p.size).isVisible(), p.visible) << p.what;
}

// At depth 10 the view is 2*tan(30)*10 = 11.5 high and 20.5 wide.
INSTANTIATE_TEST_SUITE_P(
    Camera, PlacementTest,
    ::testing::Values(Placement{"straight ahead", {0, 0, 5}, {1, 1, 1}, true},
                      Placement{"behind the camera", {0, 0, -5}, {1, 1, 1}, false},
                      Placement{"far off to the right", {40, 0, 10}, {1, 1, 1}, false},
                      Placement{"far above", {0, 30, 10}, {1, 1, 1}, false},
                      Placement{"beyond the far plane", {0, 0, 1500}, {1, 1, 1}, false},
                      Placement{"closer than the near plane", {0, 0, 0.02f}, {0.05f, 0.05f, 0.05f}, false},
                      Placement{"poking in from the right edge", {11, 0, 10}, {2, 1, 1}, true},
                      Placement{"just past the right edge", {11.5f, 0, 10}, {1, 1, 1}, false},
                      Placement{"wall around the camera", {0, 0, 0}, {20, 20, 20}, true}),
    [](const auto& row) {
      // googletest allows only letters, digits and underscores in these names and wants them
      // unique, so `what` must differ from row to row.
      std::string name = row.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST_F(VisibilityTest, TurningTheCameraAwayHidesTheMesh) {
  MeshRenderer& mesh = Mesh({0, 0, 5});
  ASSERT_TRUE(mesh.isVisible());
  // No frame runs before the check, so isVisible has to use the camera's pose as it is at the
  // call.
  camera.transform().SetEulerAngles({0, 180, 0});
  EXPECT_FALSE(mesh.isVisible());
  camera.transform().SetPosition({0, 0, 10});  // now behind the mesh, looking back at it
  EXPECT_TRUE(mesh.isVisible());
}

TEST_F(VisibilityTest, CullingMaskThatLeavesOutTheLayerHidesIt) {
  MeshRenderer& mesh = Mesh({0, 0, 5});
  mesh.gameObject().SetLayer(8);
  // Layer n is bit n of the mask, so this sets every bit except 8.
  camera.cullingMask = ~(1 << 8);
  EXPECT_FALSE(mesh.isVisible());

  // A second camera that renders layer 8 sees it again.
  Camera& overlay = GameObject::Create("Overlay").AddComponent<Camera>();
  overlay.cullingMask = 1 << 8;
  EXPECT_TRUE(mesh.isVisible());
  mesh.gameObject().SetLayer(9);
  EXPECT_TRUE(mesh.isVisible()) << "the first camera renders every layer but 8";
  camera.cullingMask = 0;
  EXPECT_FALSE(mesh.isVisible()) << "and the overlay only layer 8";
}

TEST_F(VisibilityTest, OnlyLiveRenderersAndCamerasCount) {
  MeshRenderer& mesh = Mesh({0, 0, 5});
  mesh.SetEnabled(false);
  EXPECT_FALSE(mesh.isVisible()) << "disabled renderer";
  mesh.SetEnabled(true);
  mesh.gameObject().SetActive(false);
  EXPECT_FALSE(mesh.isVisible()) << "inactive object";
  mesh.gameObject().SetActive(true);
  // Confirms the mesh is back in view, so the failures below come from the camera alone.
  ASSERT_TRUE(mesh.isVisible());

  camera.SetEnabled(false);
  EXPECT_FALSE(mesh.isVisible()) << "no live camera";
  // Switched on again first, so that only the inactive object can explain the next result.
  camera.SetEnabled(true);
  camera.gameObject().SetActive(false);
  EXPECT_FALSE(mesh.isVisible()) << "camera object inactive";
}

TEST_F(VisibilityTest, DestroyedCameraNoLongerSees) {
  MeshRenderer& mesh = Mesh({0, 0, 5});
  Destroy(camera.gameObject());
  engine.Frame(1.0f / 60);
  EXPECT_FALSE(mesh.isVisible());
}

TEST_F(VisibilityTest, OrthographicViewIsABox) {
  camera.orthographic = true;
  // The size is half the height, so the view reaches 2 up and down and about 3.56 to each side.
  // The mesh at height 3 starts at 2.5 and is out, though the perspective view, 2.89 up at depth
  // 5, would show it.
  camera.orthographicSize = 2;  // 4 high, 7.1 wide at every depth
  EXPECT_TRUE(Mesh({3, 0, 500}).isVisible());
  EXPECT_FALSE(Mesh({0, 3, 5}).isVisible());
  EXPECT_FALSE(Mesh({0, 0, -1}).isVisible());
}

}  // namespace
}  // namespace hush
