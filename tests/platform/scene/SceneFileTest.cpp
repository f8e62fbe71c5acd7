// Scene files: every object key, file order, references, Awake timing, and the
// SceneManager loading through the file loader.
#include "SceneTestBase.h"
#include "platform/render/MeshRenderer.h"

namespace hush {
namespace {

class SceneFileTest : public SceneTestBase {};

// Shared by three tests: building, round trip and saving. Hub sets each key this format offers,
// mostly to values unlike the defaults, so a key that the loader skipped would show up as a failed
// check. Second carries only a name and exposes the defaults. Child is switched off while
// Grandchild leaves "active" out, which separates an object's own state from the state it
// inherits.
const char* EVERY_KEY = R"({
  "scene": "keys",
  "objects": [
    { "name": "Hub", "tag": "Respawn", "layer": 8, "active": true,
      "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
      "mesh": { "shape": "box", "size": [1, 2, 0.1], "color": [0.8, 0.4, 0.2, 1], "model": "models/dog.glb" },
      "collider": { "shape": "box", "size": [1, 2, 0.1], "center": [0, 1, 0], "trigger": true },
      "components": [
        { "type": "Probe", "fields": { "count": 7, "speed": 2.5, "label": "hub", "target": "@/Hub/Child" } },
        { "type": "Tally", "enabled": false, "fields": { "total": 3 } }
      ],
      "children": [
        { "name": "Child", "active": false, "position": [0, 0, 1],
          "collider": { "shape": "sphere", "radius": 0.25 },
          "children": [ { "name": "Grandchild", "collider": { "shape": "capsule", "radius": 0.3, "height": 1.5 } } ] }
      ] },
    { "name": "Second" }
  ]
})";

TEST_F(SceneFileTest, EveryObjectKeyIsBuilt) {
  ASSERT_TRUE(SceneFile::LoadString(EVERY_KEY, "keys.json")) << log.entries().back().text;
  GameObject& hub = At("Hub");
  EXPECT_EQ(hub.tag(), "Respawn");
  EXPECT_EQ(hub.layer(), 8);
  EXPECT_TRUE(hub.activeSelf());
  EXPECT_EQ(hub.transform().localPosition(), (Vector3{1, 2, 3}));
  // The angle comes back out of a stored rotation, so it is compared with a tolerance instead of
  // exactly.
  EXPECT_NEAR(hub.transform().localEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(hub.transform().localScale(), (Vector3{2, 2, 2}));

  const MeshRenderer& mesh = Get<MeshRenderer>("Hub");
  EXPECT_EQ(mesh.shape, MeshShape::Box);
  EXPECT_EQ(mesh.size, (Vector3{1, 2, 0.1f}));
  EXPECT_EQ(mesh.model, "models/dog.glb");
  ASSERT_EQ(mesh.materials.size(), 1u);
  EXPECT_FLOAT_EQ(mesh.materials[0].color.g, 0.4f);

  // The collider types are not included here. Find looks them up by registered type name, and
  // FieldOf reads their fields through the registry as JSON.
  Component* box = Find(hub, "BoxCollider");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(FieldOf(*box, "isTrigger"), true);
  EXPECT_TRUE(NearlyEqual(FieldOf(*box, "center"), json{0, 1, 0}));
  // A float 0.1 widened to double is about 0.1000000015, which is not equal to the JSON 0.1.
  // NearlyEqual accepts the difference because it is below 1e-4.
  EXPECT_TRUE(NearlyEqual(FieldOf(*box, "size"), json{1, 2, 0.1}));
  Component* sphere = Find(At("Hub/Child"), "SphereCollider");
  ASSERT_NE(sphere, nullptr);
  EXPECT_TRUE(NearlyEqual(FieldOf(*sphere, "radius"), 0.25));
  Component* capsule = Find(At("Hub/Child/Grandchild"), "CapsuleCollider");
  ASSERT_NE(capsule, nullptr);
  EXPECT_TRUE(NearlyEqual(FieldOf(*capsule, "height"), 1.5));

  const Probe& probe = Get<Probe>("Hub");
  EXPECT_EQ(probe.count, 7);
  EXPECT_EQ(probe.speed, 2.5f);
  EXPECT_EQ(probe.label, "hub");
  // Addresses are compared, so the reference must resolve to the very object in the scene and not
  // to something that merely has the same name.
  EXPECT_EQ(probe.target.Get(), &At("Hub/Child"));
  const Tally& tally = Get<Tally>("Hub");
  EXPECT_EQ(tally.total, 3);
  EXPECT_FALSE(tally.enabled());
  EXPECT_FALSE(At("Hub/Child").activeSelf());
  // Grandchild has no "active" key. It is inactive here only because its parent Child has
  // "active": false.
  EXPECT_FALSE(At("Hub/Child/Grandchild").activeInHierarchy());
  EXPECT_EQ(At("Second").tag(), "Untagged") << "omitted keys take the defaults";
  EXPECT_EQ(At("Second").transform().localScale(), (Vector3{1, 1, 1}));
}

// Loads, writes, loads the written text and writes again. Comparing the two written forms catches
// a key that is read but not written, or one that changes its value on the way, provided the first
// test holds.
TEST_F(SceneFileTest, WritingAndReadingBackGivesTheSameScene) {
  ASSERT_TRUE(SceneFile::LoadString(EVERY_KEY, "keys.json"));
  const json written = SceneFile::ToJson();
  // The first scene must go before the second load, otherwise the lookups below could find the old
  // objects and pass without the written text having been read properly.
  engine.ReplaceActiveScene("again", -1);
  ASSERT_TRUE(SceneFile::LoadString(written.dump(), "written.json")) << written.dump(2);
  const json rewritten = SceneFile::ToJson();
  EXPECT_TRUE(NearlyEqual(written["objects"], rewritten["objects"])) << written.dump(2) << "\n" << rewritten.dump(2);
  // At searches the reloaded scene, so this fails if the reference was written in a form that does
  // not resolve again.
  EXPECT_EQ(Get<Probe>("Hub").target.Get(), &At("Hub/Child"));
  EXPECT_FALSE(Get<Tally>("Hub").enabled());
}

TEST_F(SceneFileTest, SavedFileLoadsLikeTheScene) {
  ASSERT_TRUE(SceneFile::LoadString(EVERY_KEY, "keys.json"));
  const std::string file = (dataFolder / "saved.json").string();
  ASSERT_TRUE(SceneFile::Save(file));
  engine.ReplaceActiveScene("again", -1);
  ASSERT_TRUE(SceneFile::Load(file));
  EXPECT_EQ(Get<Probe>("Hub").count, 7);
  EXPECT_EQ(At("Hub").layer(), 8);
}

// A parent comes before its children, and a whole subtree comes before the next sibling: A1a is
// listed ahead of A2, and B is last. Code that walks objects() may rely on this order.
TEST_F(SceneFileTest, ObjectsAreCreatedDepthFirstInFileOrder) {
  ASSERT_TRUE(SceneFile::LoadString(R"({"objects": [
      {"name": "A", "children": [{"name": "A1", "children": [{"name": "A1a"}]}, {"name": "A2"}]},
      {"name": "B"}]})"));
  std::vector<std::string> order;
  for (const auto& object : engine.activeScene().objects()) order.push_back(object->name());
  EXPECT_EQ(order, (std::vector<std::string>{"A", "A1", "A1a", "A2", "B"}));
}

TEST_F(SceneFileTest, ReferencesMayNameObjectsFurtherDownTheFile) {
  // A stands first but names B and C, so references cannot be resolved while A itself is being
  // built. "@/B/C" names an object, and the ":Probe" suffix picks a component on it.
  ASSERT_TRUE(SceneFile::LoadString(R"({"objects": [
      {"name": "A", "components": [{"type": "Probe", "fields": {
          "target": "@/B/C", "partner": "@/B/C:Probe", "list": ["@/B", "@/A"],
          "onPoke": [{"target": "@/B/C:Probe", "call": "Hit"}]}}]},
      {"name": "B", "children": [{"name": "C", "components": [{"type": "Probe", "fields": {"count": 3}}]}]}]})"));
  Probe& a = Get<Probe>("A");
  Probe& c = Get<Probe>("B/C");
  EXPECT_EQ(a.target.Get(), &At("B/C"));
  EXPECT_EQ(a.partner.Get(), &c);
  ASSERT_EQ(a.list.size(), 2u);
  EXPECT_EQ(a.list[0].Get(), &At("B"));
  // A reference to the object that holds it must resolve too.
  EXPECT_EQ(a.list[1].Get(), &At("A"));
  // Poke fires the onPoke list read from the file. Its single entry calls Hit on C's Probe, which
  // takes hits from 0 to 1.
  a.Poke();
  EXPECT_EQ(c.hits, 1) << "the wired call reaches the component named further down";
}

TEST_F(SceneFileTest, AwakeRunsAfterEveryFieldAndReferenceIsSet) {
  // Early stands before the object it refers to, so waking each object as soon as it is built
  // would leave its target unresolved in Awake. Sleeper checks that waking waits for activation.
  ASSERT_TRUE(SceneFile::LoadString(R"({"objects": [
      {"name": "Early", "components": [{"type": "Probe", "fields": {"count": 4, "target": "@/Late"}}]},
      {"name": "Sleeper", "active": false, "components": [{"type": "Probe", "fields": {"count": 9}}]},
      {"name": "Late"}]})"));
  const Probe& early = Get<Probe>("Early");
  EXPECT_TRUE(early.awakeSawTarget) << "Awake must see the forward reference already resolved";
  EXPECT_EQ(early.awakeCount, 4);
  // The awakes counter is static and shared by all Probes. The fixture's constructor sets it to
  // zero, so the 1 here counts Early alone.
  EXPECT_EQ(Probe::awakes, 1) << "an inactive object does not wake at load";
  // Switching the object on runs the delayed Awake, which then sees the count of 9 that was read
  // from the file at load.
  At("Sleeper").SetActive(true);
  EXPECT_EQ(Get<Probe>("Sleeper").awakeCount, 9);
}

TEST_F(SceneFileTest, SceneManagerLoadsScenesThroughTheFileLoader) {
  Write("scenes/menu.json", R"({"scene": "menu", "objects": [{"name": "MenuRoot"}]})");
  Write("scenes/game.json", R"({"scene": "game", "objects": [{"name": "Hub", "components": [{"type": "Probe"}]}]})");
  // This connects SceneManager to SceneFile and has to come before the first load. The build list
  // holds full file paths, while the loads below ask for "menu" and "game".
  SceneFile::InstallLoader();
  SceneManager& scenes = engine.sceneManager();
  scenes.SetBuildList({(dataFolder / "scenes/menu.json").string(), (dataFolder / "scenes/game.json").string()});
  std::vector<std::string> loaded;
  scenes.sceneLoaded.Add([&](Scene& scene) { loaded.push_back(scene.name()); });

  // This load is finished when the call returns, so MenuRoot can be looked up at once.
  ASSERT_TRUE(scenes.LoadSceneImmediately("menu"));
  EXPECT_NE(engine.FindPath("MenuRoot"), nullptr);
  ASSERT_TRUE(scenes.LoadScene("game"));
  // LoadScene is given a frame to carry out the change, so the new scene is checked only after
  // this step.
  Step();
  EXPECT_EQ(engine.FindPath("MenuRoot"), nullptr);
  EXPECT_EQ(Get<Probe>("Hub").awakeCount, 0);
  // The handler runs once for each load, in load order, for the immediate load and the requested
  // one alike.
  EXPECT_EQ(loaded, (std::vector<std::string>{"menu", "game"}));
}

}  // namespace
}  // namespace hush
