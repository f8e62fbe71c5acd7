// The order in which the engine calls a script's hooks, as the game relies on it.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneScript.h"

namespace hush {
namespace {

// Every Recorder appends "object.Hook" here, so one list shows the order of calls across objects
// as well as within one script. It is a plain global that outlives the engine, so a test that
// cares only about later calls clears it after its setup frames.
std::vector<std::string> g_calls;

class Recorder : public SceneScript {
 public:
  void Awake() override { g_calls.push_back(name() + ".Awake"); }
  void OnEnable() override { g_calls.push_back(name() + ".OnEnable"); }
  void Start() override { g_calls.push_back(name() + ".Start"); }
  void FixedUpdate() override { g_calls.push_back(name() + ".FixedUpdate"); }
  void Update() override { g_calls.push_back(name() + ".Update"); }
  void LateUpdate() override { g_calls.push_back(name() + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(name() + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(name() + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The list keeps its contents from one test to the next. Without this clear, the exact
  // comparisons below would also see the hooks of the test that ran before.
  LifecycleTest() { g_calls.clear(); }
  Engine engine;
};

TEST_F(LifecycleTest, FirstFrameRunsStartBeforeFixedUpdateUpdateAndLateUpdate) {
  GameObject::Create("A").AddComponent<Recorder>();
  engine.Frame(0.02f);  // exactly one physics step
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update",
                                               "A.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeWaitsForActivationAndRunsEvenWhenDisabled) {
  // Awake depends on the object being active in its hierarchy, not on the script's own enabled
  // flag. While P is inactive nothing runs. Activating P gives C its Awake alone, and OnEnable
  // follows when the script itself is enabled.
  GameObject& parent = GameObject::Create("P");
  parent.SetActive(false);
  GameObject& child = GameObject::Create("C", &parent.transform());
  Recorder& r = child.AddComponent<Recorder>();
  r.SetEnabled(false);
  EXPECT_TRUE(g_calls.empty());

  parent.SetActive(true);
  EXPECT_EQ(g_calls, std::vector<std::string>{"C.Awake"});
  r.SetEnabled(true);
  EXPECT_EQ(g_calls.back(), "C.OnEnable");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivationDoesNotAwakeAgain) {
  GameObject& parent = GameObject::Create("P");
  GameObject::Create("C", &parent.transform()).AddComponent<Recorder>();
  // Uses up Start, so the list cleared below holds only what the switching causes. The three
  // frames of 0.01 s add up to one fixed step of 0.02 s. It falls in the second frame, while C is
  // inactive, which is why no FixedUpdate appears in the expected calls.
  engine.Frame(0.01f);
  g_calls.clear();

  parent.SetActive(false);
  engine.Frame(0.01f);
  parent.SetActive(true);
  engine.Frame(0.01f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"C.OnDisable", "C.OnEnable", "C.Update", "C.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject& parent = GameObject::Create("P");
  GameObject& child = GameObject::Create("C", &parent.transform());
  Recorder& script = child.AddComponent<Recorder>();
  // Refs report whether their object still exists, so they can be tested after the destruction,
  // when the plain references parent and script must no longer be touched.
  Ref<GameObject> parentRef(&parent);
  Ref<Recorder> scriptRef(&script);
  // A frame of zero length gets Start out of the way without adding any time towards a physics
  // step. The 0.01 s frame below then owes no step either, and FixedUpdate stays out of the list.
  engine.Frame(0.0f);
  g_calls.clear();

  // Destroying the parent only marks it. The child's script still gets its Update and LateUpdate,
  // then OnDisable and OnDestroy as the frame closes, and the scene ends up empty because the
  // child goes with its parent.
  Destroy(parent);
  EXPECT_TRUE(parentRef);  // still there for the rest of the frame
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr) << "look-ups skip what is about to die";
  engine.Frame(0.01f);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(scriptRef);
  // It lives out the frame it was destroyed in.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"C.Update", "C.LateUpdate", "C.OnDisable", "C.OnDestroy"}));
  EXPECT_TRUE(engine.activeScene().objects().empty());
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
  GameObject& a = GameObject::Create("A");
  Recorder& r = a.AddComponent<Recorder>();
  Ref<Recorder> ref(&r);
  // Passing the component instead of its object removes that one component. The object stays
  // valid, so it can still be asked for its components after the frame.
  Destroy(r);
  engine.Frame(0.01f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(a.components().size(), 1u);  // the transform stays
}

TEST_F(LifecycleTest, ScriptAddedDuringUpdateWaitsForNextFrameStart) {
  class Spawner : public SceneScript {
   public:
    void Update() override {
      // The flag limits this to one spawn; without it the second frame would create another object
      // and add its Awake and OnEnable to the list. Awake and OnEnable run while the component is
      // being added, but Start and the updates wait for the following frame.
      if (!spawned) GameObject::Create("Spawned").AddComponent<Recorder>();
      spawned = true;
    }
    bool spawned = false;
  };
  GameObject::Create("S").AddComponent<Spawner>();
  engine.Frame(0.0f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Spawned.Awake", "Spawned.OnEnable"}));
  g_calls.clear();
  engine.Frame(0.0f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Spawned.Start", "Spawned.Update", "Spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, LookUpsFollowCreationOrderAndSkipInactive) {
  GameObject& first = GameObject::Create("First");
  first.AddComponent<Recorder>();
  GameObject& second = GameObject::Create("Second");
  second.AddComponent<Recorder>();
  second.SetTag("Player");
  EXPECT_EQ(&FindObjectOfType<Recorder>()->gameObject(), &first);
  // With First inactive the search moves on to Second, the next in creation order. Passing true
  // takes inactive objects into account again, so First is found once more.
  first.SetActive(false);
  EXPECT_EQ(&FindObjectOfType<Recorder>()->gameObject(), &second);
  EXPECT_EQ(&FindObjectOfType<Recorder>(true)->gameObject(), &first);
  EXPECT_EQ(FindWithTag("Player"), &second);
  EXPECT_EQ(engine.FindPath("Second"), &second);
}

TEST_F(LifecycleTest, ComponentLookUpsInChildrenAndParents) {
  GameObject& root = GameObject::Create("Root");
  GameObject& mid = GameObject::Create("Mid", &root.transform());
  GameObject& leaf = GameObject::Create("Leaf", &mid.transform());
  Recorder& onMid = mid.AddComponent<Recorder>();
  // The searches run in opposite directions and both end at Mid: down from Root and up from Leaf.
  // Once Mid is inactive, the downward search passes over it unless true is given.
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &onMid);
  EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &onMid);
  mid.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &onMid);
  EXPECT_EQ(engine.FindPath("Root/Mid/Leaf"), &leaf);
  EXPECT_EQ(leaf.Path(), "Root/Mid/Leaf");
}

}  // namespace
}  // namespace hush
