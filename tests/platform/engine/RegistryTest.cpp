// Fields and operations by name: what the loader, button wiring and SendMessage use.
#include <gtest/gtest.h>

#include "platform/engine/CallList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneScript.h"
#include "platform/engine/StaticState.h"
#include "support/TestTypes.h"

namespace hush {

// Fields of this type are set from the underlying number, so 2 in the data becomes Furious.
enum class Mood { Calm = 0, Loud = 1, Furious = 2 };

// The defaults matter: a test sets prop alone and expects neighbor to still be 200.
struct Rules {
  int neighbor = 200;
  int prop = 100;
};

// Holds one field for each kind of value under test: integer, float, enum, struct, list, object
// reference, component reference and call list. The members heard and lastFloor are not
// registered; the operations write them, and the tests read them directly to see which calls
// arrived.
class Speaker : public SceneScript {
 public:
  int volume = 3;
  float pitch = 1;
  Mood mood = Mood::Calm;
  Rules rules;
  std::vector<int> steps;
  Ref<GameObject> target;
  Ref<Speaker> partner;
  CallList onShout;
  int heard = 0;
  int lastFloor = 0;

  // The operations differ in shape on purpose: Broke takes nothing, GoLift takes an argument, and
  // Louder returns a value that a call by name can ignore.
  void Broke() { ++heard; }
  void GoLift(int floor) { lastFloor = floor; }
  int Louder() { return ++volume; }
  int Total() const { return volume * 10; }

  // Belongs to the class and not to an object, so neither destroying a Speaker nor building a new
  // engine sets it back. The reset block below does that.
  static inline int shouts = 0;
};

// Adds nothing of its own, so whatever a test finds on it by name must have come through its
// registered base.
class QuietSpeaker : public Speaker {};

HUSH_TEST_STRUCT(Rules) {
  s.Field("neighbor", &Rules::neighbor);
  s.Field("prop", &Rules::prop);
}

// The strings are the names that data and messages use, and the tests look members up by them.
// Total is registered from a const method, so its value is computed at each read: a volume of 7
// gives 70.
HUSH_TEST_REGISTER(Speaker) {
  type.Base<SceneScript>();
  type.Field("volume", &Speaker::volume);
  type.Field("pitch", &Speaker::pitch);
  type.Field("mood", &Speaker::mood);
  type.Field("rules", &Speaker::rules);
  type.Field("steps", &Speaker::steps);
  type.Field("target", &Speaker::target);
  type.Field("partner", &Speaker::partner);
  type.Field("onShout", &Speaker::onShout);
  type.Property("Total", &Speaker::Total);
  type.Op("Broke", &Speaker::Broke);
  type.Op("GoLift", &Speaker::GoLift);
  type.Op("Louder", &Speaker::Louder);
}

HUSH_TEST_REGISTER(QuietSpeaker) { type.Base<Speaker>(); }

HUSH_TEST_STATIC_RESET(Speaker) { Speaker::shouts = 0; }

namespace {

class RegistryTest : public ::testing::Test {
 protected:
  // Looks the field up by the component's runtime type, so a derived object also finds the fields
  // of its base. Success needs a known field with a reader, a read that returns true and an empty
  // error text. The caller's error string is overwritten even on success, and it stays empty if
  // the field is unknown.
  bool Set(Component& c, const std::string& field, const json& value, std::string* error = nullptr) {
    const FieldInfo* f = Registry::Get().FindField(*Registry::Get().TypeOf(c), field);
    ImmediateFieldReader reader;
    bool ok = f && f->read && f->read(c, value, reader) && reader.error.empty();
    if (error) *error = reader.error;
    return ok;
  }
  // The field must exist and be writable to JSON, because the result of the look-up is used
  // without a check.
  json Get(const Component& c, const std::string& field) {
    return Registry::Get().FindField(*Registry::Get().TypeOf(c), field)->write(c);
  }
  Engine engine;
  // Members are built in the order they are declared, so the engine above exists before this line
  // creates an object. Keep the two in this order.
  Speaker& speaker = GameObject::Create("Hub").AddComponent<Speaker>();
};

TEST_F(RegistryTest, FieldsReadAndWriteEveryKindOfValue) {
  GameObject& other = GameObject::Create("Other");
  // A QuietSpeaker is used so that the partner field, a reference to Speaker, must accept a
  // derived type.
  QuietSpeaker& quiet = GameObject::Create("Q", &other.transform()).AddComponent<QuietSpeaker>();
  EXPECT_TRUE(Set(speaker, "volume", 7));
  EXPECT_TRUE(Set(speaker, "pitch", 0.5));
  EXPECT_TRUE(Set(speaker, "mood", 2));
  EXPECT_TRUE(Set(speaker, "rules", {{"prop", 150}}));
  EXPECT_TRUE(Set(speaker, "steps", {1, 2, 3}));
  EXPECT_TRUE(Set(speaker, "target", "@/Other"));
  // A reference is "@" and the object's path, with ":" and a type name when it means a component.
  // Written out again below, it carries the object's actual type, QuietSpeaker, and not the
  // field's declared type.
  EXPECT_TRUE(Set(speaker, "partner", "@/Other/Q:QuietSpeaker"));

  EXPECT_EQ(speaker.volume, 7);
  EXPECT_EQ(speaker.pitch, 0.5f);
  EXPECT_EQ(speaker.mood, Mood::Furious);
  EXPECT_EQ(speaker.rules.neighbor, 200) << "an omitted struct field keeps its default";
  EXPECT_EQ(speaker.rules.prop, 150);
  EXPECT_EQ(speaker.steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(speaker.target.Get(), &other);
  EXPECT_EQ(speaker.partner.Get(), &quiet);
  EXPECT_EQ(Get(speaker, "partner"), "@/Other/Q:QuietSpeaker");
  EXPECT_EQ(Get(speaker, "Total"), 70);
  EXPECT_EQ(Get(speaker, "rules"), (json{{"neighbor", 200}, {"prop", 150}}));
}

TEST_F(RegistryTest, BadValuesAreRefusedWithAReason) {
  struct Case {
    const char* field;
    json value;
    const char* reason;
  };
  // The reasons are fragments searched for in the full message, so the wording around them may
  // change. The cases cover wrong types, a path that leads nowhere, text without the reference
  // form, a component of the wrong type, an unknown struct field and a bad list element, which is
  // reported by its index counted from zero.
  const Case cases[] = {
      {"volume", "loud", "expected an integer"},
      {"volume", 1.5, "expected an integer"},
      {"pitch", true, "expected a number"},
      {"target", "@/Nowhere", "dangling reference"},
      {"target", "Other", "is not a reference"},
      {"partner", "@/Hub:Transform", "does not name"},
      {"rules", {{"bogus", 1}}, "unknown field 'bogus'"},
      {"steps", {1, "two"}, "element 1"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Set(speaker, c.field, c.value, &error)) << c.field;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.field << ": " << error;
  }
}

TEST_F(RegistryTest, DerivedTypesInheritFieldsAndOperations) {
  QuietSpeaker& quiet = GameObject::Create("Q").AddComponent<QuietSpeaker>();
  EXPECT_TRUE(Set(quiet, "volume", 1));
  // Louder takes no argument, so null is passed. It raises the volume from 1 to 2, which shows
  // that the inherited operation ran on this very object.
  EXPECT_TRUE(Registry::Get().Call(quiet, "Louder", nullptr));
  EXPECT_EQ(quiet.volume, 2);
  EXPECT_TRUE(Registry::Get().IsA(quiet, "Speaker"));
  EXPECT_FALSE(Registry::Get().IsA(speaker, "QuietSpeaker"));
}

TEST_F(RegistryTest, SendMessageReachesEveryComponentThatHandlesIt) {
  // Puts two handlers on the same object. Each must receive the message once, though it is sent
  // through the first one. The unknown message at the end has no receiver and must pass without
  // effect.
  Speaker& second = speaker.gameObject().AddComponent<Speaker>();
  speaker.SendMessage("Broke");
  speaker.SendMessage("GoLift", 4);
  speaker.SendMessage("NobodyHandlesThis");
  EXPECT_EQ(speaker.heard, 1);
  EXPECT_EQ(second.heard, 1);
  EXPECT_EQ(second.lastFloor, 4);
}

TEST_F(RegistryTest, WiredCallListsCallOperationsAndSetActive) {
  GameObject& panel = GameObject::Create("Panel");
  Speaker& other = GameObject::Create("Other").AddComponent<Speaker>();
  // An entry with ":Speaker" calls an operation of that component, while one that names only the
  // object can use SetActive. The arguments are part of the data, so Invoke itself takes none.
  ASSERT_TRUE(Set(speaker, "onShout",
                  json::array({{{"target", "@/Other:Speaker"}, {"call", "GoLift"}, {"arg", 5}},
                               {{"target", "@/Panel"}, {"call", "SetActive"}, {"arg", false}}})));
  int listened = 0;
  // Listeners added in code live beside the wired calls, and one Invoke reaches both.
  speaker.onShout.AddListener([&] { ++listened; });
  speaker.onShout.Invoke();
  EXPECT_EQ(other.lastFloor, 5);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(listened, 1);

  std::string error;
  // A wrong operation name is refused when the list is read, so the mistake shows up at loading
  // and not at the first Invoke.
  EXPECT_FALSE(Set(speaker, "onShout", json::array({{{"target", "@/Other:Speaker"}, {"call", "Fly"}}}), &error));
  EXPECT_NE(error.find("no operation 'Fly'"), std::string::npos) << error;
}

TEST_F(RegistryTest, ASwitchedOffCallStaysListedAndIsSkipped) {
  Speaker& other = GameObject::Create("Other").AddComponent<Speaker>();
  ASSERT_TRUE(Set(speaker, "onShout",
                  json::array({{{"target", "@/Other:Speaker"}, {"call", "GoLift"}, {"arg", 5}},
                               {{"target", "@/Other:Speaker"}, {"call", "Broke"}}})));
  EXPECT_TRUE(speaker.onShout.SwitchOffCall(0));
  // The list has two entries, so index 2 is one past the end and gives false. Switching off entry
  // 0 leaves lastFloor at 0, while entry 1 still runs and the count stays at 2.
  EXPECT_FALSE(speaker.onShout.SwitchOffCall(2));
  speaker.onShout.Invoke();
  EXPECT_EQ(other.lastFloor, 0);
  EXPECT_EQ(other.heard, 1);
  EXPECT_EQ(speaker.onShout.Count(), 2u);
}

TEST_F(RegistryTest, StaticStateSurvivesUntilReset) {
  Speaker::shouts = 4;
  EXPECT_EQ(Speaker::shouts, 4);
  StaticState::ResetAll();
  EXPECT_EQ(Speaker::shouts, 0);
}

// --- registering twice ---------------------------------------------------------------

class Twin : public SceneScript {};
// Must stay unregistered, since the test extends it to provoke the message for an unknown type.
class OtherTwin : public SceneScript {};

// A second entry under one name would replace the first by name while the
// by-type table kept pointing at the freed one, so the program stops instead.
TEST(RegistryDeathTest, ANameOrAClassRegisteredTwiceStopsTheProgram) {
  // In this style GoogleTest starts the test program afresh for each death check instead of only
  // forking, which matters when other threads may be running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The plus sign turns the lambda, which captures nothing, into a plain function pointer. Each
  // failing call runs in a child process, so the registry of this process is unchanged for the
  // checks that follow.
  auto describe = +[](TypeBuilder<Twin>&) {};
  EXPECT_DEATH(Registry::Get().Add<Twin>("Speaker", describe), "the type name 'Speaker' is registered twice");
  EXPECT_DEATH(Registry::Get().Add<Speaker>(
                   "Shouter", +[](TypeBuilder<Speaker>&) {}),
               "the class of 'Shouter' is already registered as 'Speaker'");
  EXPECT_DEATH(StructRegistry::Get().Add(typeid(Rules), "Rules"), "the struct 'Rules' is registered twice");
  EXPECT_DEATH(Registry::Get().Extend<OtherTwin>(), "extending a type that is not registered");
  EXPECT_EQ(Registry::Get().Find("Speaker")->type, typeid(Speaker)) << "the first entry stands";
}

}  // namespace
}  // namespace hush
