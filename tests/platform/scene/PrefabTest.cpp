// Prefabs: templates from files, instance overrides, "@./" wiring of a
// prefab's own parts, prefabs inside prefabs, and Instantiate by name.
#include "SceneTestBase.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Prefab.h"

namespace hush {
namespace {

class PrefabTest : public SceneTestBase {
 protected:
  // Only writes the files. A scene must name one in its own "prefabs" list before it can use the
  // prefab, and either file brings in the other.
  PrefabTest() {
    // A door whose handle (the root's Probe) is wired to its own leaf. It lists
    // the flat's file and the flat lists it: each file is read once.
    Write("prefabs/door.json", R"({"name": "door", "prefabs": ["prefabs/flat.json"], "object": {
        "name": "Door",
        "components": [{"type": "Probe", "fields": {"count": 1, "target": "@./Leaf", "partner": "@./Leaf:Probe",
                                                     "onPoke": [{"target": "@./Leaf:Probe", "call": "Hit"}]}}],
        "children": [{"name": "Leaf", "components": [{"type": "Probe", "fields": {"label": "leaf"}}]},
                     {"name": "Frame", "position": [0, 1, 0]}]}})");
    // A flat holds a door and wires itself to that door's leaf.
    Write("prefabs/flat.json", R"({"name": "flat", "prefabs": ["prefabs/door.json"], "object": {
        "name": "Flat",
        "components": [{"type": "Probe", "fields": {"target": "@./FlatDoor/Leaf"}}],
        "children": [{"name": "FlatDoor", "prefab": "door", "override": {"position": [1, 0, 0]}}]}})");
  }
};

TEST_F(PrefabTest, InstancesWireTheirOwnPartsAndTakeOverrides) {
  // The first door has no name of its own and takes "Door" from the prefab. The second override is
  // merged part by part: components are matched by type and children by name, and whatever finds
  // no match is added.
  Write("scenes/hall.json", R"({"prefabs": ["prefabs/door.json"], "objects": [{"name": "Hall", "children": [
      {"prefab": "door"},
      {"name": "FrontDoor", "prefab": "door", "override": {
          "position": [0, 0, 4],
          "mesh": {"shape": "box", "size": [1, 2, 0.1]},
          "components": [{"type": "Probe", "fields": {"count": 5}}, {"type": "Tally", "fields": {"total": 2}}],
          "children": [{"name": "Leaf", "active": false}, {"name": "Bell"}]}}]}]})");
  // The streamed text is evaluated only when the assertion fails, so a load that logs nothing does
  // not call back() on an empty log.
  ASSERT_TRUE(LoadFile("scenes/hall.json")) << log.entries().back().text;

  const Probe& plain = Get<Probe>("Hall/Door");
  EXPECT_EQ(plain.count, 1);
  EXPECT_EQ(plain.target.Get(), &At("Hall/Door/Leaf"));
  EXPECT_EQ(plain.partner.Get(), &Get<Probe>("Hall/Door/Leaf"));

  const Probe& front = Get<Probe>("Hall/FrontDoor");
  // The same Probe entry gives only a count, so `target` below must still come from the prefab.
  EXPECT_EQ(front.count, 5) << "the override replaces the prefab's value";
  EXPECT_EQ(front.target.Get(), &At("Hall/FrontDoor/Leaf")) << "@./ names this instance's leaf, not the first door's";
  EXPECT_EQ(At("Hall/FrontDoor").transform().localPosition(), (Vector3{0, 0, 4}));
  // The override's Leaf names only "active"; the label checked next comes from the prefab's Leaf.
  EXPECT_FALSE(At("Hall/FrontDoor/Leaf").activeSelf());
  EXPECT_EQ(Get<Probe>("Hall/FrontDoor/Leaf").label, "leaf") << "an override keeps what it does not name";
  EXPECT_EQ(At("Hall/FrontDoor/Frame").transform().localPosition(), (Vector3{0, 1, 0}));
  EXPECT_NE(engine.FindPath("Hall/FrontDoor/Bell"), nullptr) << "a child the prefab lacks is added";
  EXPECT_EQ(Get<Tally>("Hall/FrontDoor").total, 2) << "a component the prefab lacks is added";
  EXPECT_EQ(At("Hall/FrontDoor").GetComponents<Probe>().size(), 1u) << "an overridden component is not doubled";
  EXPECT_NE(At("Hall/FrontDoor").GetComponent<MeshRenderer>(), nullptr);
  EXPECT_EQ(At("Hall/Door").GetComponent<MeshRenderer>(), nullptr) << "one instance's override leaves the others alone";

  // Calls are wired per instance as well: poking the front door must not hit the other door's
  // leaf.
  Get<Probe>("Hall/FrontDoor").Poke();
  EXPECT_EQ(Get<Probe>("Hall/FrontDoor/Leaf").hits, 1);
  EXPECT_EQ(Get<Probe>("Hall/Door/Leaf").hits, 0);
}

TEST_F(PrefabTest, AnOverriddenReferenceReplacesThePrefabsWiring) {
  // "@/" starts from the scene's root, whereas the prefab's own "@./" starts from the instance, so
  // an override can aim at an object the prefab knows nothing of.
  Write("scenes/hall.json", R"({"prefabs": ["prefabs/door.json"], "objects": [
      {"name": "Lamp"},
      {"prefab": "door", "override": {"components": [{"type": "Probe", "fields": {
          "target": "@/Lamp", "partner": null, "onPoke": []}}]}}]})");
  ASSERT_TRUE(LoadFile("scenes/hall.json")) << log.entries().back().text;
  const Probe& door = Get<Probe>("Door");
  EXPECT_EQ(door.target.Get(), &At("Lamp"));
  EXPECT_FALSE(door.partner) << "null in the override empties the prefab's reference";
  // An empty list replaces the prefab's list; if lists were joined, the prefab's one call would
  // remain.
  EXPECT_EQ(door.onPoke.calls().size(), 0u);
}

TEST_F(PrefabTest, PrefabsInsidePrefabsWireEachLevel) {
  // Only the flat's file is listed; the door has to arrive through that file's own "prefabs" list.
  // Flat2 sets its position beside "prefab", without an "override" block.
  Write("scenes/block.json", R"({"prefabs": ["prefabs/flat.json"], "objects": [
      {"name": "Flat1", "prefab": "flat"}, {"name": "Flat2", "prefab": "flat", "position": [0, 3, 0]}]})");
  ASSERT_TRUE(LoadFile("scenes/block.json")) << log.entries().back().text;
  // The loop variable is a std::string so that the paths below can be built with +.
  for (const std::string flat : {"Flat1", "Flat2"}) {
    // The flat reaches the leaf as "@./FlatDoor/Leaf" and the door as "@./Leaf". Each path starts
    // at the root of the prefab that wrote it, and both must end at the same leaf within the same
    // flat.
    EXPECT_EQ(Get<Probe>(flat).target.Get(), &At(flat + "/FlatDoor/Leaf")) << flat;
    EXPECT_EQ(Get<Probe>(flat + "/FlatDoor").target.Get(), &At(flat + "/FlatDoor/Leaf")) << flat;
    EXPECT_EQ(At(flat + "/FlatDoor").transform().localPosition(), (Vector3{1, 0, 0}));
  }
  EXPECT_EQ(At("Flat2").transform().localPosition(), (Vector3{0, 3, 0}));
}

TEST_F(PrefabTest, InstantiateByNameBuildsAFreshlyWiredInstance) {
  // No door is placed by the scene; listing the file is enough to make the name available to
  // Instantiate.
  Write("scenes/hall.json", R"({"prefabs": ["prefabs/door.json"], "objects": [{"name": "Hall"}]})");
  ASSERT_TRUE(LoadFile("scenes/hall.json"));
  GameObject* door = Instantiate("door", &At("Hall").transform());
  ASSERT_NE(door, nullptr);
  // The instance is named after the prefab's object, "Door", not after the prefab, "door".
  EXPECT_EQ(door->Path(), "Hall/Door");
  const Probe& handle = *door->GetComponent<Probe>();
  EXPECT_EQ(handle.target.Get(), &door->transform().Find("Leaf")->gameObject());
  EXPECT_TRUE(handle.awakeSawTarget);

  // An unknown name gives null and a logged error, so callers have to check the pointer.
  EXPECT_EQ(Instantiate("gate"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown prefab 'gate'"));
}

TEST_F(PrefabTest, InlinePrefabDefinitionsWorkLikeFiles) {
  // The second crate needs its own name, or the path lookups below could not tell the two apart.
  ASSERT_TRUE(SceneFile::LoadString(R"({
      "prefabs": [{"name": "crate", "object": {"name": "Crate", "components": [{"type": "Tally", "fields": {"total": 4}}]}}],
      "objects": [{"prefab": "crate"}, {"prefab": "crate", "name": "Crate2"}]})"));
  EXPECT_EQ(Get<Tally>("Crate").total, 4);
  EXPECT_EQ(Get<Tally>("Crate2").total, 4);
}

}  // namespace
}  // namespace hush
