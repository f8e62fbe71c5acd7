// What a camera draws: the live renderers it can see on the layers it
// renders, placed, sized and posed; see-through ones far to near.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/desktop/DrawQueue.h"
#include "platform/anim/Animator.h"
#include "platform/math/MathExpect.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

using mathtest::Near;

// Sets up small scenes in a simulated world, lets the queue collect what one camera would draw,
// and checks the commands that come out. A test places renderers, calls Drawn to rebuild the
// queue, then finds commands by object name or reads the queue's lists directly. The helpers share
// the camera and the queue, and the lists hold the result of the last Build, so a change to the
// scene shows only after another Drawn. A raised arm has no source renderer: it counts in the list
// sizes but has no name to be found by.
class DrawQueueTest : public SimWorld {
 protected:
  // The base world is constructed before the members, so Make can already be used here. The eye
  // gets no position, and the scenes rely on it looking down +Z from the origin.
  DrawQueueTest() : camera(Make<Camera>("Eye")) {}

  // Hands back the renderer so that a test can chain one more change onto it, such as a layer, a
  // parent or a disabled state. An alpha below 1 in the colour is what sends a mesh to the
  // see-through list.
  MeshRenderer& Mesh(const std::string& name, Vector3 at, MeshShape shape = MeshShape::Box, Vector3 size = {1, 1, 1},
                     Color color = Color::white()) {
    auto& r = Make<MeshRenderer>(name, at);
    r.shape = shape;
    r.size = size;
    r.material().color = color;
    return r;
  }
  // Rebuilds the queue first, then lists solid names before see-through ones in draw order.
  // Particles are kept in a list of their own and do not appear here.
  std::vector<std::string> Drawn() {
    queue.Build(camera);
    std::vector<std::string> names;
    for (const auto* list : {&queue.opaque(), &queue.transparent()})
      for (const DrawCommand& c : *list)
        if (c.source) names.push_back(c.source->gameObject().name());
    return names;
  }
  // Searches the last build without rebuilding, so Drawn must come first. The pointer leads into
  // the queue's own list: fetch it again after the next Drawn. A renderer that was not drawn gives
  // null.
  const DrawCommand* CommandFor(const std::string& name) {
    for (const auto* list : {&queue.opaque(), &queue.transparent()})
      for (const DrawCommand& c : *list)
        if (c.source && c.source->gameObject().name() == name) return &c;
    return nullptr;
  }

  Camera& camera;
  DrawQueue queue;
};

// Apart from Ahead, the meshes each have one reason to be left out, so a failure points at one
// rule.
TEST_F(DrawQueueTest, OnlyWhatTheCameraCanSeeIsDrawn) {
  Mesh("Ahead", {0, 0, 5});
  Mesh("Behind", {0, 0, -5});
  Mesh("FarOff", {0, 0, 5000});
  Mesh("OtherLayer", {1, 0, 5}).gameObject().SetLayer(9);
  Mesh("SwitchedOff", {-1, 0, 5}).SetEnabled(false);
  Mesh("Inactive", {0, 1, 5}).gameObject().SetActive(false);
  // Clears bit 9 alone, so the other layers stay visible.
  camera.cullingMask = ~(1 << 9);
  EXPECT_EQ(Drawn(), std::vector<std::string>{"Ahead"});
  // Five meshes are missing but only two count as culled, matching the two placed out of view.
  // Being masked, switched off or inactive does not count.
  EXPECT_EQ(queue.culled(), 2);

  camera.cullingMask = ~0;
  auto drawn = Drawn();
  // Both stand at z 5, so their order is not part of the check.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<std::string>{"Ahead", "OtherLayer"}));
}

TEST_F(DrawQueueTest, TheModelMatrixPlacesAndSizesTheUnitShape) {
  MeshRenderer& box = Mesh("Crate", {1, 2, 5}, MeshShape::Box, {2, 1, 3});
  // Local +X turns to -Z. Half the unit box times the width of 2 is 1 m, which takes the face
  // centre from z 5 to z 4.
  box.transform().SetEulerAngles({0, 90, 0});
  Drawn();
  const DrawCommand* c = CommandFor("Crate");
  ASSERT_NE(c, nullptr);
  // The unit box's +X face centre ends up 1 m along the crate's own right, which now points to -Z.
  EXPECT_TRUE(Near(c->model.MultiplyPoint3x4({0.5f, 0, 0}), {1, 2, 4}, 1e-4f));
  // A turn about Y leaves heights alone: half of the height 1 above y 2 gives 2.5.
  EXPECT_TRUE(Near(c->model.MultiplyPoint3x4({0, 0.5f, 0}), {1, 2.5f, 5}, 1e-4f));
  EXPECT_EQ(c->shape, MeshShape::Box);
}

// Solid meshes go nearest first so that depth testing can reject what they hide; blending needs
// what is behind drawn first. The meshes are made in neither order, so creation order cannot pass
// for sorting.
TEST_F(DrawQueueTest, SolidMeshesDrawNearestFirstSeeThroughOnesFarthestFirst) {
  Mesh("NearGlass", {0, 0, 4}, MeshShape::Quad, {1, 1, 1}, {1, 1, 1, 0.5f});
  Mesh("Wall", {0, 0, 10});
  Mesh("FarGlass", {0, 0, 8}, MeshShape::Quad, {1, 1, 1}, {1, 1, 1, 0.5f});
  Mesh("Pillar", {0, 0, 6});
  Drawn();
  ASSERT_EQ(queue.opaque().size(), 2u);
  EXPECT_EQ(queue.opaque()[0].source->gameObject().name(), "Pillar");
  EXPECT_EQ(queue.opaque()[1].source->gameObject().name(), "Wall");
  ASSERT_EQ(queue.transparent().size(), 2u);
  EXPECT_EQ(queue.transparent()[0].source->gameObject().name(), "FarGlass");
  EXPECT_EQ(queue.transparent()[1].source->gameObject().name(), "NearGlass");
}

TEST_F(DrawQueueTest, CapsulesOfOneShapeShareAMesh) {
  const float roundness = DrawQueue::CapsuleRoundness({0.7f, 1.8f, 0.7f});
  EXPECT_NEAR(roundness, 0.7f / 1.8f, 1.0f / 64);
  // 0.7/1.8 is about 0.389 and 0.71/1.81 about 0.392. The result must be exactly equal, not just
  // close, for both sizes to use one mesh.
  EXPECT_EQ(roundness, DrawQueue::CapsuleRoundness({0.71f, 1.81f, 0.7f}));
  EXPECT_EQ(DrawQueue::CapsuleRoundness({2, 1, 2}), 1);  // wider than tall: a ball
}

TEST_F(DrawQueueTest, ABentDoorLeafCurls) {
  auto& leaf = Make<SkinnedMeshRenderer>("Leaf", {0, 0, 5});
  leaf.size = {1, 2, 0.05f};
  Drawn();
  ASSERT_NE(CommandFor("Leaf"), nullptr);
  EXPECT_EQ(CommandFor("Leaf")->bend, 0);
  leaf.SetBlendShapeWeight(0, 100);
  Drawn();
  // Copies the number, because the next Drawn replaces the command it came from.
  const float full = CommandFor("Leaf")->bend;
  EXPECT_GT(full, 0);
  leaf.SetBlendShapeWeight(0, 50);
  Drawn();
  // Weights run to 100 and the bend follows them in proportion, so 50 gives half the curl.
  EXPECT_NEAR(CommandFor("Leaf")->bend, full / 2, 1e-5f);
}

TEST_F(DrawQueueTest, AnimatedFiguresArePosedAndRaiseArmsToHandGoals) {
  GameObject& resident = Make("Resident", {0, 0, 6});
  auto& animator = resident.AddComponent<Animator>();
  std::string error;
  animator.controller =
      AnimatorController::FromJson(nlohmann::json::parse(R"({"layers": [{"name": "Base", "default": "Dead",
        "states": [{"name": "Dead", "clip": "death", "length": 1}]}]})"),
                                   "resident", error);
  ASSERT_TRUE(animator.controller) << error;
  // The centre at 0.9 is half the height, which puts the feet on the resident's origin. It is
  // placed in world terms first, and the figures below rely on parenting leaving it there.
  Mesh("Body", {0, 0.9f, 6}, MeshShape::Capsule, {0.6f, 1.8f, 0.6f}).transform().SetParent(&resident.transform());
  // Lets the animator run once before its pose is read.
  Step(1);
  Drawn();
  const DrawCommand* body = CommandFor("Body");
  ASSERT_NE(body, nullptr);
  // Lying down: the top of the capsule is near the floor, behind the feet.
  const Vector3 top = body->model.MultiplyPoint3x4({0, 0.5f, 0});
  EXPECT_LT(top.y, 0.7f);
  // The body tips about its feet at z 6, so its top lands a full height away, at 4.2.
  EXPECT_NEAR(top.z, 6 - 1.8f, 0.05f);
  EXPECT_EQ(queue.opaque().size(), 1u);

  animator.SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
  animator.SetIKPosition(AvatarIKGoal::LeftHand, {-0.5f, 1, 5});
  Drawn();
  EXPECT_EQ(queue.opaque().size(), 2u);  // the body and its arm
  // The arm is made by the pose, not by a renderer, so the null source is what tells it from the
  // body.
  const auto arm = std::find_if(queue.opaque().begin(), queue.opaque().end(),
                                [](const DrawCommand& c) { return c.source == nullptr; });
  ASSERT_NE(arm, queue.opaque().end());
  EXPECT_TRUE(Near(arm->model.MultiplyPoint3x4({0, 0.5f, 0}), {-0.5f, 1, 5}, 1e-3f));  // the far end is the hand
}

// The head part (and its nose below it) turns to the look-at target; the body does not.
TEST_F(DrawQueueTest, ALookAtTurnsTheFiguresHeadTowardsItsTarget) {
  GameObject& resident = Make("Resident", {0, 0, 6});
  resident.transform().SetEulerAngles({0, 180, 0});  // facing the camera, down -Z
  auto& animator = resident.AddComponent<Animator>();
  std::string error;
  animator.controller =
      AnimatorController::FromJson(nlohmann::json::parse(R"({"layers": [{"name": "Base", "default": "Stand",
        "states": [{"name": "Stand", "length": 1, "loop": true}]}]})"),
                                   "resident", error);
  ASSERT_TRUE(animator.controller) << error;
  Mesh("Body", {0, 0.8f, 6}, MeshShape::Capsule, {0.6f, 1.6f, 0.6f}).transform().SetParent(&resident.transform());
  MeshRenderer& head = Mesh("Head", {0, 1.75f, 6}, MeshShape::Sphere, {0.3f, 0.3f, 0.3f});
  head.transform().SetParent(&resident.transform());
  // A child of the head, 0.2 in front of its centre, so it has to follow the head's turn.
  Mesh("Nose", {0, 1.75f, 5.8f}, MeshShape::Box, {0.05f, 0.05f, 0.1f}).transform().SetParent(&head.transform());
  Step(1);

  Drawn();
  const Vector3 restNose = CommandFor("Nose")->model.GetPosition();
  EXPECT_TRUE(Near(restNose, {0, 1.75f, 5.8f}, 0.02f)) << "no look: the nose points where the body faces";

  animator.SetLookAtWeight(1, 0, 1, 1, 0);
  // Seen from the head the target lies 2 to the side and 2 ahead, which is 45 degrees.
  animator.SetLookAtPosition({2, 1.75f, 4});  // ahead and to the figure's left, the camera's right
  Drawn();
  const Vector3 nose = CommandFor("Nose")->model.GetPosition();
  // The nose's reach of 0.2 splits into 0.1414 sideways and 0.1414 ahead, and 6 - 0.1414 is
  // 5.8586.
  EXPECT_TRUE(Near(nose, {0.1414f, 1.75f, 5.8586f}, 0.02f)) << "the head turned 45 degrees to the target";
  EXPECT_TRUE(Near(CommandFor("Head")->model.GetPosition(), {0, 1.75f, 6}, 0.02f)) << "about its own centre";
  EXPECT_TRUE(Near(CommandFor("Body")->model.GetPosition(), {0, 0.8f, 6}, 0.05f)) << "the body stays";
}

TEST_F(DrawQueueTest, ParticlesBecomeQuadsOfTheirColour) {
  auto& sparks = Make<ParticleSystem>("Sparks", {0, 0, 5});
  sparks.startColor = Color::yellow();
  sparks.Emit(12);
  // No step is needed between emitting and drawing.
  Drawn();
  ASSERT_EQ(queue.particles().size(), 12u);
  EXPECT_EQ(queue.particles()[0].color.r, Color::yellow().r);
  sparks.gameObject().SetLayer(4);
  // The particles still exist; only their layer is masked, so the list must empty for that reason
  // alone.
  camera.cullingMask = ~(1 << 4);
  Drawn();
  EXPECT_TRUE(queue.particles().empty());
}

}  // namespace
}  // namespace hush
