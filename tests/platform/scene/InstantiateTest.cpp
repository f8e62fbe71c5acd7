// Instantiate: copies carry every field; references into the copied tree are
// re-aimed at the copy, references outside it are kept.
#include "SceneTestBase.h"
#include "platform/scene/Prefab.h"

namespace hush {
namespace {

class InstantiateTest : public SceneTestBase {
 protected:
  InstantiateTest() {
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow. The Door's Probe refers both into its own tree (the Leaf and the Door itself) and
    // out of it (the Lamp), in single fields, in a list and in calls.
    EXPECT_TRUE(SceneFile::LoadString(R"({"objects": [
        {"name": "Lamp", "components": [{"type": "Probe"}]},
        {"name": "Room", "position": [10, 0, 0], "children": [
          {"name": "Door", "position": [1, 0, 0], "rotation": [0, 90, 0], "components": [
             {"type": "Probe", "fields": {"count": 3, "label": "door", "target": "@/Room/Door/Leaf",
                                          "partner": "@/Lamp:Probe", "list": ["@/Room/Door", "@/Lamp"],
                                          "onPoke": [{"target": "@/Room/Door/Leaf:Probe", "call": "Hit"},
                                                     {"target": "@/Lamp:Probe", "call": "Hit"}]}},
             {"type": "Tally", "enabled": false, "fields": {"total": 8}}],
           "children": [{"name": "Leaf", "active": false, "components": [{"type": "Probe", "fields": {"count": 1}}]}]}]}]})"));
  }
};

TEST_F(InstantiateTest, ReferencesInsideTheCopyPointAtTheCopy) {
  GameObject& original = At("Room/Door");
  GameObject& copy = Instantiate(original, &At("Room").transform());
  ASSERT_NE(&copy, &original);
  GameObject& copyLeaf = copy.transform().Find("Leaf")->gameObject();
  const Probe& probe = *copy.GetComponent<Probe>();

  EXPECT_EQ(probe.target.Get(), &copyLeaf);
  EXPECT_EQ(probe.partner.Get(), &Get<Probe>("Lamp")) << "a reference outside the tree is kept";
  ASSERT_EQ(probe.list.size(), 2u);
  // The copied root counts as inside the tree, so a reference to the Door itself moves to the
  // copy.
  EXPECT_EQ(probe.list[0].Get(), &copy);
  EXPECT_EQ(probe.list[1].Get(), &At("Lamp"));
  // Runs both copied calls: one must reach the copy's leaf, the other the shared Lamp.
  copy.GetComponent<Probe>()->Poke();
  EXPECT_EQ(copyLeaf.GetComponent<Probe>()->hits, 1);
  EXPECT_EQ(Get<Probe>("Room/Door/Leaf").hits, 0) << "the original's leaf is not the copy's";
  EXPECT_EQ(Get<Probe>("Lamp").hits, 1);
  // The path must still find the original, although the copy now stands under the same parent.
  EXPECT_EQ(Get<Probe>("Room/Door").target.Get(), &At("Room/Door/Leaf")) << "the original is untouched";
}

TEST_F(InstantiateTest, TheCopyCarriesFieldsStateAndPose) {
  GameObject& original = At("Room/Door");
  GameObject& atRoot = Instantiate(original);
  const Probe& probe = *atRoot.GetComponent<Probe>();
  EXPECT_EQ(probe.count, 3);
  EXPECT_EQ(probe.label, "door");
  EXPECT_TRUE(probe.awakeSawTarget) << "fields are set before the copy's Awake";
  EXPECT_EQ(probe.awakeCount, 3);
  EXPECT_EQ(atRoot.GetComponent<Tally>()->total, 8);
  EXPECT_FALSE(atRoot.GetComponent<Tally>()->enabled());
  EXPECT_FALSE(atRoot.transform().Find("Leaf")->gameObject().activeSelf());
  EXPECT_EQ(atRoot.transform().parent(), nullptr);
  // The Room at 10 plus the Door's local 1 puts the original at X 11. Carrying over only the local
  // position would leave the copy at 1.
  EXPECT_NEAR(Vector3::Distance(atRoot.transform().position(), original.transform().position()), 0, 1e-5)
      << "without a parent the copy stands where the original stands";

  // This overload places the copy itself, and must re-aim references just as the others do.
  GameObject& placed = Instantiate(original, Vector3{0, 5, 0}, Quaternion::Identity());
  EXPECT_EQ(placed.transform().position(), (Vector3{0, 5, 0}));
  EXPECT_EQ(placed.GetComponent<Probe>()->target.Get(), &placed.transform().Find("Leaf")->gameObject());
}

TEST_F(InstantiateTest, CopyingAComponentGivesItsCounterpart) {
  const Probe& leafProbe = Get<Probe>("Room/Door/Leaf");
  // The whole object is copied, not the component alone; what comes back is the matching Probe on
  // the new object.
  Probe& copy = Instantiate(leafProbe);
  EXPECT_NE(&copy, &leafProbe);
  EXPECT_EQ(copy.count, 1);
  EXPECT_EQ(copy.gameObject().name(), "Leaf");
}

}  // namespace
}  // namespace hush
