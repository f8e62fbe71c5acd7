// Mesh data as scene files and game code set it, and the render lists the
// desktop renderer walks.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/math/MathExpect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace hush {
namespace {

using mathtest::Near;

// GameObject::Create takes no engine argument, so a test only has to hold one as a member.
// googletest builds a new fixture for each test, which lets the render list checks compare whole
// lists instead of searching for an entry.
class MeshRendererTest : public ::testing::Test {
 protected:
  // Writes one registered field from scene JSON, as the loader does.
  bool SetField(Component& component, const std::string& field, const json& value, std::string* error = nullptr) {
    // A type or field the registry does not know gives false and leaves `error` as the caller
    // passed it; the text is filled in only when a read was tried.
    const TypeInfo* type = Registry::Get().TypeOf(component);
    const FieldInfo* info = type ? Registry::Get().FindField(*type, field) : nullptr;
    if (!info) return false;
    ImmediateFieldReader reader;
    const bool ok = info->read(component, value, reader);
    // Copied after successful reads too, so the shape test can check that an empty text goes with
    // a true result.
    if (error) *error = reader.error;
    return ok;
  }

  Engine engine;
};

TEST_F(MeshRendererTest, BoundsFollowRotationAndScaleOfTheHierarchy) {
  GameObject& parent = GameObject::Create("Flat");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& shelf = GameObject::Create("Shelf", &parent.transform());
  shelf.transform().SetLocalPosition({1, 0.5f, 0});
  shelf.transform().SetLocalEulerAngles({0, 90, 0});
  MeshRenderer& mesh = shelf.AddComponent<MeshRenderer>();
  mesh.size = {2, 1, 4};

  // Centre: the parent doubles the local offset (1, 0.5, 0) to (2, 1, 0) and adds its own 10 on X.
  // Extents: half the size is (1, 0.5, 2), the quarter turn about Y swaps X and Z to (2, 0.5, 1),
  // and the parent's scale makes that (4, 1, 2).
  const Bounds box = mesh.bounds();
  EXPECT_TRUE(Near(box.center, {12, 1, 0}, 1e-4f));
  EXPECT_TRUE(Near(box.extents, {4, 1, 2}, 1e-4f)) << "the 4 m depth now lies along X, doubled by the parent";
}

TEST_F(MeshRendererTest, FlatShapesHaveNoThickness) {
  MeshRenderer& floor = GameObject::Create("Floor").AddComponent<MeshRenderer>();
  floor.shape = MeshShape::Plane;
  // The Y size of 1 must not count: a plane lies in XZ, so its extents are half of 6 and half of
  // 4.
  floor.size = {6, 1, 4};
  EXPECT_TRUE(Near(floor.bounds().extents, {3, 0, 2}));

  MeshRenderer& poster = GameObject::Create("Poster").AddComponent<MeshRenderer>();
  poster.shape = MeshShape::Quad;
  // A quad stands in XY, so here the Z size is the one that must not count.
  poster.size = {1, 2, 1};
  EXPECT_TRUE(Near(poster.bounds().extents, {0.5f, 1, 0}));
}

// In rows that fail, `shape` is the Box set before the read, since a refused value must leave the
// field alone.
struct ShapeText {
  json value;
  bool ok;
  MeshShape shape;
};

TEST_F(MeshRendererTest, ShapeReadsFromNamesOrIntegers) {
  MeshRenderer& mesh = GameObject::Create("Mesh").AddComponent<MeshRenderer>();
  // Names match by exact case, so "Sphere" is refused. Numbers must be whole and in range: 0 and 3
  // pass, while -1, 6 and 1.5 fail.
  const ShapeText cases[] = {{"sphere", true, MeshShape::Sphere}, {"capsule", true, MeshShape::Capsule},
                             {"quad", true, MeshShape::Quad},     {3, true, MeshShape::Cylinder},
                             {0, true, MeshShape::Box},           {"Sphere", false, MeshShape::Box},
                             {"blob", false, MeshShape::Box},     {6, false, MeshShape::Box},
                             {-1, false, MeshShape::Box},         {1.5, false, MeshShape::Box}};
  for (const ShapeText& c : cases) {
    // Without this reset a failing row would still hold the shape read by an earlier row.
    mesh.shape = MeshShape::Box;
    std::string error;
    EXPECT_EQ(SetField(mesh, "shape", c.value, &error), c.ok) << c.value;
    EXPECT_EQ(mesh.shape, c.shape) << c.value;
    EXPECT_EQ(error.empty(), c.ok) << c.value << ": " << error;
  }
}

TEST_F(MeshRendererTest, MaterialsReadFromSceneJsonWithDefaultsForOmittedKeys) {
  MeshRenderer& mesh = GameObject::Create("Logo").AddComponent<MeshRenderer>();
  // Each entry omits what the other sets: the first must get a textureScale of (1, 1), the second
  // a white color.
  ASSERT_TRUE(SetField(mesh, "materials", json::parse(R"([{"color": [1, 0, 0]}, {"texture": "textures/wallpaper.png",
                                        "textureScale": [2, 3], "emission": [0.2, 0.2, 0.2, 1]}])")));
  ASSERT_EQ(mesh.materials.size(), 2u);
  EXPECT_EQ(mesh.material().color, Color::red());
  EXPECT_EQ(mesh.material().textureScale, (Vector2{1, 1}));
  EXPECT_EQ(mesh.materials[1].texture, "textures/wallpaper.png");
  EXPECT_EQ(mesh.materials[1].textureScale, (Vector2{2, 3}));
  EXPECT_EQ(mesh.materials[1].color, Color::white());
  // A misspelled key fails the read instead of being skipped and hidden behind a default.
  EXPECT_FALSE(SetField(mesh, "materials", json::parse(R"([{"colour": [1, 0, 0]}])")));
}

TEST_F(MeshRendererTest, MaterialIsMadeOnFirstUseSoGameCodeCanTintIt) {
  MeshRenderer& mesh = GameObject::Create("Lamp").AddComponent<MeshRenderer>();
  ASSERT_TRUE(mesh.materials.empty());
  // The first call adds the entry and the next must return that same one, or the size would reach
  // 2.
  mesh.material().color = Color::yellow();
  mesh.material().textureOffset.x += 0.25f;
  ASSERT_EQ(mesh.materials.size(), 1u);
  EXPECT_EQ(mesh.materials[0].color, Color::yellow());
  EXPECT_EQ(mesh.materials[0].textureOffset.x, 0.25f);
}

TEST_F(MeshRendererTest, RenderListsKeepSceneOrderWhateverTheEnableOrder) {
  MeshRenderer& a = GameObject::Create("A").AddComponent<MeshRenderer>();
  GameObject& b = GameObject::Create("B");
  b.SetActive(false);
  MeshRenderer& bMesh = b.AddComponent<MeshRenderer>();
  MeshRenderer& c = GameObject::Create("C").AddComponent<MeshRenderer>();
  Light& lamp = GameObject::Create("Lamp").AddComponent<Light>();
  EXPECT_EQ(RenderRegistry::renderers(), (std::vector<MeshRenderer*>{&a, &c}));

  a.SetEnabled(false);
  a.SetEnabled(true);  // re-enabled last, still drawn first
  // In order of enabling the list would now be C, A, B.
  b.SetActive(true);
  EXPECT_EQ(RenderRegistry::renderers(), (std::vector<MeshRenderer*>{&a, &bMesh, &c}));
  EXPECT_EQ(RenderRegistry::lights(), std::vector<Light*>{&lamp});
  EXPECT_TRUE(RenderRegistry::cameras().empty());

  Destroy(c.gameObject());
  engine.Frame(1.0f / 60);
  EXPECT_EQ(RenderRegistry::renderers(), (std::vector<MeshRenderer*>{&a, &bMesh}));
}

TEST_F(MeshRendererTest, RenderListsFollowObjectsMovedToThePersistentScene) {
  MeshRenderer& a = GameObject::Create("A").AddComponent<MeshRenderer>();
  MeshRenderer& b = GameObject::Create("B").AddComponent<MeshRenderer>();
  // Reading the list before the move matters: an order worked out once and kept would still put A
  // first afterwards.
  EXPECT_EQ(RenderRegistry::renderers(), (std::vector<MeshRenderer*>{&a, &b}));
  DontDestroyOnLoad(a.gameObject());  // no renderer joins or leaves, yet the order changes
  EXPECT_EQ(RenderRegistry::renderers(), (std::vector<MeshRenderer*>{&b, &a}));
}

TEST_F(MeshRendererTest, SkinnedRendererIsListedAndReadAsAMeshRenderer) {
  SkinnedMeshRenderer& figure = GameObject::Create("Resident").AddComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(RenderRegistry::renderers(), std::vector<MeshRenderer*>{&figure});
  // The field is looked up through the skinned type, so lookup has to reach what the mesh renderer
  // registered.
  EXPECT_TRUE(SetField(figure, "shape", "capsule"));
  EXPECT_EQ(figure.shape, MeshShape::Capsule);
}

TEST_F(MeshRendererTest, BlendShapeWeightsGrowOnDemandAndReadZeroWhenUnset) {
  SkinnedMeshRenderer& leaf = GameObject::Create("Leaf").AddComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(leaf.GetBlendShapeWeight(0), 0);
  leaf.SetBlendShapeWeight(0, 35.5f);
  // Skipping index 1 makes the weights grow to three, with the gap reading 0.
  leaf.SetBlendShapeWeight(2, 100);
  leaf.SetBlendShapeWeight(-1, 7);  // ignored
  EXPECT_EQ(leaf.GetBlendShapeWeight(0), 35.5f);
  EXPECT_EQ(leaf.GetBlendShapeWeight(1), 0);
  EXPECT_EQ(leaf.GetBlendShapeWeight(2), 100);
  EXPECT_EQ(leaf.GetBlendShapeWeight(3), 0);
  EXPECT_EQ(leaf.GetBlendShapeWeight(-1), 0);
  // Still 3 after reading index 3 above: only setting a weight grows the array, reading past its
  // end does not.
  EXPECT_EQ(leaf.blendShapeCount, 3);
  leaf.SetBlendShapeWeight(0, 0);
  EXPECT_EQ(leaf.GetBlendShapeWeight(0), 0);
}

TEST_F(MeshRendererTest, SceneSetBlendShapeCountSizesTheWeightsOnAwake) {
  GameObject& door = GameObject::Create("Door");
  door.SetActive(false);
  SkinnedMeshRenderer& leaf = door.AddComponent<SkinnedMeshRenderer>();
  ASSERT_TRUE(SetField(leaf, "blendShapeCount", 2));
  // One weight for a count of two: waking must add the missing zero and keep the 40.
  ASSERT_TRUE(SetField(leaf, "blendShapeWeights", json::array({40})));
  door.SetActive(true);
  EXPECT_EQ(leaf.blendShapeCount, 2);
  ASSERT_EQ(leaf.blendShapeWeights.size(), 2u);
  EXPECT_EQ(leaf.GetBlendShapeWeight(0), 40);
  EXPECT_EQ(leaf.GetBlendShapeWeight(1), 0);
}

}  // namespace
}  // namespace hush
