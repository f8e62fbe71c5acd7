// The hub: what it finds at creation and how its two progress counters move the game on.
#include <gtest/gtest.h>

#include "building/SoundsOnFloor.h"
#include "core/GameController.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreService.h"
#include "support/SimWorld.h"
#include "support/TestTypes.h"

namespace hush {

// Records the key hand being switched on, and whether the way to the end was
// already open at that moment.
class KeyHandProbe : public SeniorKeyHand {
 public:
  // Number of calls, so that a second hand-out would show.
  int enabled = 0;
  bool endOpenAtFirstCall = false;
  Ref<GameObject> end;
  void EnableKeyHand() override {
    // Tests the count before raising it, so later calls cannot overwrite what the first one saw.
    // With no end set the flag stays false.
    if (enabled++ == 0) endOpenAtFirstCall = end && end->activeSelf();
  }
  void ChangeGiving() override {}
};

// Stands in for the super hit service.
class PowerProbe : public SuperHitSource {
 public:
  bool IsReady() const override { return false; }
  bool TryConsume() override { return false; }
};

// Registering each probe with its base lets a hub field of the base type settle on the probe, as
// the reference test below needs.
HUSH_TEST_REGISTER(KeyHandProbe) { type.Base<SeniorKeyHand>(); }
HUSH_TEST_REGISTER(PowerProbe) { type.Base<SuperHitSource>(); }

namespace {

// Writes a hub field from its scene text, as the loader does.
bool ReadField(GameController& hub, const std::string& field, const json& value) {
  // False for an unregistered type, an unknown field, a failed read or an error left in the
  // reader, so callers need a single check.
  const TypeInfo* type = Registry::Get().TypeOf(hub);
  const FieldInfo* info = type ? Registry::Get().FindField(*type, field) : nullptr;
  if (!info) return false;
  ImmediateFieldReader reader;
  return info->read(hub, value, reader) && reader.error.empty();
}

class GameControllerTest : public SimWorld {
 protected:
  // Made on an inactive object, so its fields can be set as a scene would before it wakes.
  GameController& MakeHub(const std::function<void(GameController&)>& sceneFields = nullptr) {
    GameObject& object = Make("Hub");
    object.SetActive(false);
    GameController& hub = object.AddComponent<GameController>();
    // Runs while the object is still inactive. Activating it wakes the hub, which then searches
    // for what these fields left empty, so values set here count as the scene's.
    if (sceneFields) sceneFields(hub);
    object.SetActive(true);
    return hub;
  }
};

TEST_F(GameControllerTest, PublishesItselfAndTheLastHubWins) {
  GameController& first = MakeHub();
  EXPECT_EQ(GameController::Instance.Get(), &first);
  GameController& second = MakeHub();
  EXPECT_EQ(GameController::Instance.Get(), &second);
  Destroy(second.gameObject());
  Step();
  // The first hub is still alive, but Instance does not fall back to it: it is empty once the last
  // hub is gone.
  EXPECT_FALSE(GameController::Instance);  // never a dangling hub
}

TEST_F(GameControllerTest, FindsTheScoreServiceAndThePlayerWhenTheSceneLeftThemEmpty) {
  GameObject& player = Make("Player");
  player.SetTag("Player");
  ScoreService& score = Make<ScoreService>("Score");
  GameController& hub = MakeHub();
  EXPECT_EQ(hub.scoreService.Get(), &score);
  EXPECT_EQ(hub.player.Get(), &player.transform());
}

TEST_F(GameControllerTest, KeepsWhatTheSceneSet) {
  // A second service that a search could find, so the test fails if the hub searches although its
  // field is set.
  Make<ScoreService>("Found");
  ScoreService& wired = Make<ScoreService>("Wired");
  GameObject& stand = Make("PlayerStandIn");
  GameController& hub = MakeHub([&](GameController& h) {
    h.scoreService = &wired;
    h.player = &stand.transform();
  });
  EXPECT_EQ(hub.scoreService.Get(), &wired);
  EXPECT_EQ(hub.player.Get(), &stand.transform());
}

TEST_F(GameControllerTest, FindsAHandedOverServiceSkippingInactiveOnes) {
  // Made before the active one, so taking the first match without looking at its state would pick
  // the wrong object.
  Make<SoundsOnFloor>("HiddenFloors").gameObject().SetActive(false);
  SoundsOnFloor& floors = Make<SoundsOnFloor>("Floors");
  // A live service is there to be found, so the empty superHit field below shows that no search
  // was made.
  Make<PowerProbe>("Powers");

  GameController& hub = MakeHub();

  EXPECT_EQ(hub.soundsOnFloor.Get(), &floors);  // handed over by the building's registration
  EXPECT_FALSE(hub.achievements);               // the scene has none
  EXPECT_FALSE(hub.superHit);                   // scene-set only: never searched for
}

TEST_F(GameControllerTest, AReferenceToAnObjectSettlesOnTheComponentOfTheRightType) {
  GameObject& powers = Make("Powers");
  // Sits on the same object ahead of the service. The reference names just the object, so the
  // field has to choose by type and not take the first component.
  powers.AddComponent<KeyHandProbe>();
  PowerProbe& service = powers.AddComponent<PowerProbe>();
  SoundsOnFloor& floors = Make("Floors").AddComponent<SoundsOnFloor>();
  GameController& hub = MakeHub();

  ASSERT_TRUE(ReadField(hub, "superHit", "@/Powers"));
  // The longer form of reference, naming the component after the colon.
  ASSERT_TRUE(ReadField(hub, "soundsOnFloor", "@/Floors:SoundsOnFloor"));
  EXPECT_EQ(hub.superHit.Get(), &service);
  EXPECT_EQ(hub.soundsOnFloor.Get(), &floors);
  EXPECT_FALSE(ReadField(hub, "superHit", "@/Floors")) << "no super hit service there";
}

// One case: the two counts the scene starts with, the number of calls to make and the label
// expected after the last of them.
struct NeighborsCase {
  int32_t calmedAtStart;
  int32_t all;
  int calls;
  const char* label;
};

// GoogleTest finds this by its name and argument type and prints a case by its label.
void PrintTo(const NeighborsCase& c, std::ostream* out) {
  std::ostream& os = *out;
  os << c.label;
}

class NeighborLabelTest : public GameControllerTest, public ::testing::WithParamInterface<NeighborsCase> {};

TEST_P(NeighborLabelTest, ShowsTheFractionUnclamped) {
  Text& label = Make<Text>("NeighborsLabel");
  GameController& hub = MakeHub([&](GameController& h) {
    h.neighborsCountText = &label;
    h.calmedNeighborsCount = GetParam().calmedAtStart;
    h.allNeighborsCount = GetParam().all;
  });
  // The hub rewrites the label as it counts, so the text compared is that of the last call: 0 + 3
  // gives 3/12.
  for (int i = 0; i < GetParam().calls; ++i) hub.CountCalmedNeighbor();
  EXPECT_EQ(label.text, GetParam().label);
}

// An ordinary count, one past the total (12 + 1 = 13 of 12) and a total of zero. The last two show
// that the numbers are printed as they are, neither capped nor divided.
INSTANTIATE_TEST_SUITE_P(Counts, NeighborLabelTest,
                         ::testing::Values(NeighborsCase{0, 12, 3, "3/12 neighbors are calmed down"},
                                           NeighborsCase{12, 12, 1, "13/12 neighbors are calmed down"},
                                           NeighborsCase{5, 0, 1, "6/0 neighbors are calmed down"}));

TEST_F(GameControllerTest, CalmingWithoutALabelStillCounts) {
  GameController& hub = MakeHub();
  hub.CountCalmedNeighbor();
  EXPECT_EQ(hub.calmedNeighborsCount, 1);
}

TEST_F(GameControllerTest, TheTenthEliminationHandsOutTheKeyOnce) {
  KeyHandProbe& keyHand = Make<KeyHandProbe>("Senior");
  // A total of 20 keeps the end of the game well away from the tenth count, so just the key is at
  // stake.
  GameController& hub = MakeHub([&](GameController& h) { h.allNoiseSourcesCount = 20; });
  hub.seniorKey = &keyHand;
  for (int i = 0; i < 9; ++i) hub.CountEliminatedNoiseSources();
  EXPECT_EQ(keyHand.enabled, 0);
  hub.CountEliminatedNoiseSources();
  EXPECT_EQ(keyHand.enabled, 1);
  // The eleventh count must not hand the key out again: the hub acts at exactly ten, not from ten
  // on.
  hub.CountEliminatedNoiseSources();
  EXPECT_EQ(keyHand.enabled, 1);
}

TEST_F(GameControllerTest, WithTenSourcesTheKeyComesFirstThenTheWayToTheEnd) {
  GameObject& end = Make("GameOverZone");
  end.SetActive(false);
  KeyHandProbe& keyHand = Make<KeyHandProbe>("Senior");
  // Lets the probe look at the end zone at the moment it is called.
  keyHand.end = &end;
  GameController& hub = MakeHub([&](GameController& h) {
    // With a total of 10 both events fall on the same call, which is what makes their order
    // visible.
    h.allNoiseSourcesCount = 10;
    h.gameOverTrigger = &end;
  });
  hub.seniorKey = &keyHand;
  for (int i = 0; i < 10; ++i) hub.CountEliminatedNoiseSources();
  EXPECT_EQ(keyHand.enabled, 1);
  // The zone was still closed when the key came and is open after the loop, so the tenth call does
  // the two in that order.
  EXPECT_FALSE(keyHand.endOpenAtFirstCall);
  EXPECT_TRUE(end.activeSelf());
}

TEST_F(GameControllerTest, TheWayToTheEndOpensOnlyWhenTheCountIsExactlyReached) {
  GameObject& end = Make("GameOverZone");
  end.SetActive(false);
  GameController& hub = MakeHub([&](GameController& h) {
    h.allNoiseSourcesCount = 3;
    // Starting from 1, the first call gives 2 of 3 and the second reaches 3.
    h.eliminatedNoiseSourcesCount = 1;  // one fell silent before the hub counted
    h.gameOverTrigger = &end;
  });
  hub.CountEliminatedNoiseSources();
  EXPECT_FALSE(end.activeSelf());
  hub.CountEliminatedNoiseSources();
  EXPECT_TRUE(end.activeSelf());

  // Closed again by hand, so a fourth count that reopened it would be noticed.
  end.SetActive(false);
  hub.CountEliminatedNoiseSources();  // beyond the total: nothing more
  EXPECT_FALSE(end.activeSelf());
  EXPECT_EQ(hub.eliminatedNoiseSourcesCount, 4);
}

TEST_F(GameControllerTest, WithoutAKeyHandOrTriggerTheCountersStillRun) {
  GameController& hub = MakeHub([](GameController& h) { h.allNoiseSourcesCount = 10; });
  // Passes through the tenth count and the full total at once, with neither a key hand nor an end
  // trigger set.
  for (int i = 0; i < 10; ++i) hub.CountEliminatedNoiseSources();
  EXPECT_EQ(hub.eliminatedNoiseSourcesCount, 10);
}

TEST_F(GameControllerTest, CountersAreCallableByName) {
  GameController& hub = MakeHub();
  // Goes through the registry by name, with a null argument as the counters take none. The counts
  // are checked as well, so a true result without an actual call would not pass.
  EXPECT_TRUE(Registry::Get().Call(hub, "CountCalmedNeighbor", nullptr));
  EXPECT_TRUE(Registry::Get().Call(hub, "CountEliminatedNoiseSources", nullptr));
  EXPECT_EQ(hub.calmedNeighborsCount, 1);
  EXPECT_EQ(hub.eliminatedNoiseSourcesCount, 1);
}

}  // namespace
}  // namespace hush
