// The player's yell, the rooms' yell zones and the door neighbour: who falls
// quiet, what counts, and that every noise source counts once at the hub
// whichever road silences it first.
#include <gtest/gtest.h>

#include <functional>

#include "NoiseWorld.h"
#include "doors/DoorBell.h"
#include "doors/RotateDoor.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Registry.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/kit/HealthComponent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "residents/DoorNeighbor.h"
#include "residents/TriggerForYelling.h"
#include "residents/Valve.h"
#include "residents/YellReactor.h"
#include "residents/Yelling.h"
#include "support/TestTypes.h"

namespace hush {

// A barking dog as the yell sees it; fed, it counts itself while its flag is up.
class DogProbe : public SceneScript, public YellReactor {
 public:
  // Calming and counting are separate calls: YellReaction may come with each yell, while
  // NoiseCountedByYell lowers the flag so that a later Feed no longer silences the marker.
  bool noiseCount = true, quiet = false;
  void YellReaction() override { quiet = true; }
  void NoiseCountedByYell() override { noiseCount = false; }
  void Feed() {
    if (noiseCount) NoiseSource::SilenceOn(gameObject());
  }
};
HUSH_TEST_REGISTER(DogProbe) { type.Base<SceneScript>(); }

// Stands in for the senior's key hand.
class KeyProbe : public SeniorKeyHand {
 public:
  std::function<void()> onKey;
  int given = 0;
  // onKey runs inside the hub's call, in the middle of a count, so a test can record the state of
  // the room at the very moment the key is given.
  void EnableKeyHand() override {
    ++given;
    if (onKey) onKey();
  }
  void ChangeGiving() override {}
};
HUSH_TEST_REGISTER(KeyProbe) { type.Base<SceneScript>(); }

namespace {

// A room with every kind of source: two dogs, a telly (a bare marker), the
// music, the valve and a boxer who counts when knocked out.
class YellRoomTest : public NoiseWorld {
 protected:
  // The total of 100 from the base is lowered to the six sources made here, so the end zone opens
  // when the last one is counted. The sources are field initialisers and already exist when this
  // body runs.
  YellRoomTest() {
    hub.seniorKey = &key;
    hub.allNoiseSourcesCount = 6;
    zone = &MakeZone("Zone", {0, 0, 0});
    zone->room = TriggerForYelling::Room::Dogs;
    zone->dogs = {&rex, &fido};
    zone->noises = {&telly};
    zone->rocks = {&music};
    zone->valve = &tap;
    zone->characters = {&boxer};
    tap.speed = 90;
    // Dying silences the boxer's marker, and that is how a knock-out counts. This call must stay
    // first in onDie, because a yell switches off the first listener and leaves later ones alone.
    boxer.onDie.AddCall({&boxer.gameObject(), boxer.GetComponent<NoiseSource>(), "Silence", nullptr});
    Player();
    Step();
  }
  TriggerForYelling& MakeZone(const std::string& name, Vector3 at) {
    GameObject& volume = Make(name, at);
    BoxCollider& box = volume.AddComponent<BoxCollider>();
    box.size = {2, 2, 2};
    box.isTrigger = true;
    return volume.AddComponent<TriggerForYelling>();
  }
  // The marker goes on before the component, so it is there for T to find, and for the boxer's
  // death call that is wired up in the constructor.
  template <class T> T& Marked(const std::string& name) {
    GameObject& object = Make(name);
    object.AddComponent<NoiseSource>();
    return object.AddComponent<T>();
  }
  // Names come out in the order in which the room is expected to count. The telly is nothing but
  // its marker, which is removed once silenced, so for the telly alone an absent marker also reads
  // as silent.
  std::vector<std::string> Silenced() const {
    std::vector<std::string> names;
    for (const Component* c : std::initializer_list<const Component*>{&rex, &fido, &telly, &music, &tap, &boxer})
      if (const NoiseSource* m = c->gameObject().GetComponent<NoiseSource>(); m ? m->silenced() : c == &telly)
        names.push_back(c->gameObject().name());
    return names;
  }

  // The order of these fields matters: they are built from top to bottom, after the base, so
  // Music() can already point its rock at the hub.
  KeyProbe& key = Make<KeyProbe>("Senior");
  DogProbe& rex = Marked<DogProbe>("Rex");
  DogProbe& fido = Marked<DogProbe>("Fido");
  NoiseSource& telly = Make<NoiseSource>("Telly");
  RockSound& music = Music();
  Valve& tap = Marked<Valve>("Valve");
  HealthComponent& boxer = Marked<HealthComponent>("Boxer");
  TriggerForYelling* zone = nullptr;
};

// The tenth count hands out the key; where it falls in the room's list
// depends on how many came before, so the list's order shows.
class CountOrderTest : public YellRoomTest, public ::testing::WithParamInterface<int> {};

// With before = 2 the hub starts at 7; Rex makes 8, Fido 9 and the telly 10, which hands out the
// key. All six still count, so it ends at 7 + 6 = 13. The total of 100 keeps the end of the game
// out of the way.
TEST_P(CountOrderTest, TheTenthCountFallsOnTheSourceInListOrder) {
  const std::vector<std::string> order = {"Rex", "Fido", "Telly", "Music", "Valve", "Boxer"};
  const int before = GetParam();
  hub.eliminatedNoiseSourcesCount = 9 - before;
  hub.allNoiseSourcesCount = 100;
  std::vector<std::string> silencedAtKey;
  key.onKey = [&] { silencedAtKey = Silenced(); };

  zone->Yell();

  // The source being counted is already silent when the key is given, hence before + 1 names and
  // not just those that came earlier.
  EXPECT_EQ(silencedAtKey, std::vector<std::string>(order.begin(), order.begin() + before + 1));
  EXPECT_EQ(key.given, 1);
  EXPECT_EQ(Eliminated(), 9 - before + 6);
}

// Range leaves out its upper bound: 0 to 5, so the tenth count falls once on each of the six
// sources.
INSTANTIATE_TEST_SUITE_P(KeyAfter, CountOrderTest, ::testing::Range(0, 6));

// Three sources are silenced by other means first, which makes 3. The yell goes through all six
// but may add only the remaining three, which brings the hub exactly to its total.
TEST_F(YellRoomTest, TheYellCalmsTheRoomAndCountsOnlyWhatNoOtherRoadSilenced) {
  rex.Feed();       // fed before the yell
  telly.Silence();  // a marked prop broken before the yell
  boxer.Kill();     // knocked out before the yell
  ASSERT_EQ(Eliminated(), 3);

  zone->Yell();

  EXPECT_EQ(Eliminated(), 6) << "Fido, the music and the valve: the other three already counted";
  EXPECT_TRUE(rex.quiet && fido.quiet);
  EXPECT_FALSE(fido.noiseCount || tap.noiseCount);
  EXPECT_TRUE(music.off);
  EXPECT_TRUE(music.GetComponent<AudioSource>()->isPlaying()) << "the yell leaves the music's own emitter alone";
  EXPECT_TRUE(end.activeSelf()) << "the last source fell silent";
  // The marker's removal takes effect by the next frame, so it is looked for only after this step.
  Step();
  EXPECT_EQ(telly.gameObject().GetComponent<NoiseSource>(), nullptr) << "the bare marker is gone";

  zone->Yell();  // a second yell calms again but counts nothing
  EXPECT_EQ(Eliminated(), 6);
}

TEST_F(YellRoomTest, TwoDrumsThenAYellSwitchesTheMusicOffForGood) {
  BreakableProp& kick = Drum(music, "Kick");
  BreakableProp& snare = Drum(music, "Snare");
  std::vector<BreakableProp*> rest;
  for (const char* name : {"Tom", "HiHat", "Crash", "Ride"}) rest.push_back(&Drum(music, name));
  kick.Break();
  snare.Break();
  zone->rocks = {&music};
  zone->Yell();
  const int afterYell = Eliminated();
  // The yell has already counted the music, so breaking the rest of the kit must leave the hub
  // where it was.
  for (BreakableProp* drum : rest) drum->Break();
  EXPECT_EQ(music.counter, 1.0f);
  EXPECT_EQ(Eliminated(), afterYell);
}

// The boxer's own Silence call was added in the fixture and is the first listener; this one is the
// second. The yell counts the boxer and switches off the first, so a later Kill reaches only the
// second.
TEST_F(YellRoomTest, AKnockOutAfterTheYellNeitherCountsNorCallsTheSwitchedOffListener) {
  int laterListener = 0;
  boxer.onDie.AddListener([&] { ++laterListener; });
  zone->Yell();
  const int afterYell = Eliminated();
  boxer.Kill();
  EXPECT_EQ(Eliminated(), afterYell);
  EXPECT_EQ(laterListener, 1) << "only the first listener is switched off";
}

// The yell counts the valve without shutting it: the water stops only when the player uses it. The
// 1.1 s give it time to turn at the fixture's speed.
TEST_F(YellRoomTest, AValveShutAfterTheYellStillGrantsAndStopsButCountsNothing) {
  GameObject& water = Make("Water");
  tap.disable = {&water};
  zone->Yell();
  const int afterYell = Eliminated();
  tap.Use();
  Seconds(1.1f);
  EXPECT_FALSE(water.activeSelf());
  EXPECT_EQ(Eliminated(), afterYell);
}

// Emptying the rest of the room means the single count can only come from this character. It has a
// marker but no death listener to switch off, which is worth a warning but must not keep it from
// counting.
TEST_F(YellRoomTest, ACharacterWithoutDeathListenersWarnsOnceAndStillCounts) {
  HealthComponent& quiet = Marked<HealthComponent>("Quiet");
  zone->characters = {&quiet};
  zone->dogs.clear();
  zone->noises.clear();
  zone->rocks.clear();
  zone->valve.Reset();
  zone->Yell();
  EXPECT_EQ(Eliminated(), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// --- the normal room, presence and the pair of zones -----------------------------------------

TEST_F(YellRoomTest, ANormalRoomCalmsItsResidentsStraightensTheBuilderAndFallsQuiet) {
  GameObject& resident = Make("Resident");
  Animator& figure = resident.AddComponent<Animator>();
  std::string error;
  figure.controller = AnimatorController::FromJson(
      {{"parameters", {{{"name", "Easy"}, {"type", "bool"}}}},
       {"layers", {{{"name", "Base"}, {"default", "Noisy"}, {"states", {{{"name", "Noisy"}}}}}}}},
      "resident", error);
  ASSERT_TRUE(figure.controller) << error;
  GameObject& builder = Make("Builder");
  // Tilted about x and z and turned 35 degrees about y. Straightening must clear the tilt and keep
  // the turn. The checks compare plain numbers, so x and z have to come back near 0, not near 360.
  builder.transform().SetLocalEulerAngles({20, 35, -10});
  GameObject& sparks = Make("Sparks");
  AudioSource& party = Emitter(Make("Party"));
  zone->room = TriggerForYelling::Room::Normal;
  zone->pers = {&figure};
  zone->builder = &builder.transform();
  zone->particles = {&sparks};
  zone->sounds = {&party};

  zone->Yell();

  EXPECT_TRUE(figure.GetBool("Easy"));
  const Vector3 upright = builder.transform().localEulerAngles();
  EXPECT_NEAR(upright.x, 0, 0.01f);
  EXPECT_NEAR(upright.z, 0, 0.01f);
  EXPECT_NEAR(upright.y, 35, 0.01f);
  EXPECT_FALSE(sparks.activeSelf());
  EXPECT_FALSE(party.isPlaying());
  EXPECT_FALSE(rex.quiet) << "a normal room's yell does not reach its dogs";
}

// Both zones list the same music, and the first yell has counted it. The hall's yell adds nothing,
// although its own noiseCount is still up afterwards.
TEST_F(YellRoomTest, TheSecondZoneOfARoomSharesTheCount) {
  TriggerForYelling& hall = MakeZone("Hall", {5, 0, 0});
  zone->second = &hall;
  hall.second = zone;
  hall.rocks = {&music};
  zone->Yell();
  const int counted = Eliminated();
  hall.Yell();
  EXPECT_EQ(Eliminated(), counted);
  EXPECT_TRUE(hall.noiseCount);
}

struct LeaveCase {
  TriggerForYelling::Side side;
  Vector3 out;  // where the player leaves to, from a zone at the origin
  bool clears;
};

class ZoneExitTest : public YellRoomTest, public ::testing::WithParamInterface<LeaveCase> {};

// The way out depends on the side: towards -x for First, +z for Second and +x for Third. Each side
// is also tried in the opposite direction, where the zone must stay current. Five metres is well
// clear of the two-metre box.
TEST_P(ZoneExitTest, OnlyTheWayOutOfTheRoomClearsTheZone) {
  zone->side = GetParam().side;
  Enter(zone->gameObject());
  ASSERT_EQ(TriggerForYelling::tfy.Get(), zone);
  Player().transform().SetPosition(GetParam().out);
  Step(1, Time::fixedDeltaTime());
  EXPECT_EQ(TriggerForYelling::tfy.Get() == nullptr, GetParam().clears);
}

using S = TriggerForYelling::Side;
INSTANTIATE_TEST_SUITE_P(Sides, ZoneExitTest,
                         ::testing::Values(LeaveCase{S::First, {-5, 0, 0}, true}, LeaveCase{S::First, {5, 0, 0}, false},
                                           LeaveCase{S::Second, {0, 0, 5}, true},
                                           LeaveCase{S::Second, {0, 0, -5}, false},
                                           LeaveCase{S::Third, {5, 0, 0}, true},
                                           LeaveCase{S::Third, {-5, 0, 0}, false}));

// The exit does not ask whether the current zone is the one being left, so even a different zone
// is cleared. Keep this in mind when zones overlap or follow closely on one another.
TEST_F(YellRoomTest, LeavingAZoneOnItsWayOutClearsWhicheverZoneIsCurrent) {
  TriggerForYelling& other = MakeZone("Other", {0, 0, 20});
  zone->side = TriggerForYelling::Side::Third;
  Enter(zone->gameObject());
  TriggerForYelling::tfy.Reset(&other);  // e.g. walked through the other zone meanwhile
  Player().transform().SetPosition({5, 0, 0});
  Step(1, Time::fixedDeltaTime());
  EXPECT_EQ(TriggerForYelling::tfy.Get(), nullptr);
}

// --- the player's yell ---------------------------------------------------------------------------

class YellingTest : public YellRoomTest {
 protected:
  YellingTest() {
    GameObject& player = Player();
    player.AddComponent<AudioSource>().playOnAwake = false;
    yelling = &player.AddComponent<Yelling>();
    yelling->yells = {AudioClip::Create("yell_a", 1), AudioClip::Create("yell_b", 1)};
    GameObject& burst = Make("Burst");
    yelling->yellParticle = &burst.AddComponent<ParticleSystem>();
    Step();
  }
  // Either clip may be the one that plays, so a shout is counted across both.
  int Shouts() const { return PlayedClip("yell_a") + PlayedClip("yell_b"); }
  Yelling* yelling = nullptr;
};

// The first shout comes on the frame of the press. At 2.9 s there is still one and at 3.1 s there
// are two. After the release, five more seconds must bring none.
TEST_F(YellingTest, HoldingTheButtonShoutsAtOnceAndThenEveryThreeSeconds) {
  InputSystem::SetAction(Input::YELL, true);
  Step();
  EXPECT_EQ(Shouts(), 1);
  EXPECT_TRUE(yelling->yellParticle->isPlaying());
  Seconds(2.9f);
  EXPECT_EQ(Shouts(), 1);
  Seconds(0.2f);
  EXPECT_EQ(Shouts(), 2);
  InputSystem::SetAction(Input::YELL, false);
  Seconds(5);
  EXPECT_EQ(Shouts(), 2);
}

TEST_F(YellingTest, AYellInAZoneCalmsItsRoomOutsideOnlyShouts) {
  InputSystem::SetAction(Input::YELL, true);
  Step();
  InputSystem::SetAction(Input::YELL, false);
  EXPECT_EQ(Eliminated(), 0) << "outside every zone";
  // Waits out the three seconds between shouts; without this the second press would come too early
  // to be heard.
  Seconds(3.1f);
  Enter(zone->gameObject());
  InputSystem::SetAction(Input::YELL, true);
  Step();
  InputSystem::SetAction(Input::YELL, false);
  EXPECT_EQ(Eliminated(), 6);
  EXPECT_EQ(Shouts(), 2);
}

// The player is inside when the zone is destroyed and never walks out of it. The current zone must
// then read as none, so the yell is heard but calms nothing.
TEST_F(YellingTest, AZoneThatNoLongerExistsIsNone) {
  Enter(zone->gameObject());
  Destroy(zone->gameObject());
  Step();
  InputSystem::SetAction(Input::YELL, true);
  Step();
  EXPECT_EQ(Shouts(), 1);
  EXPECT_EQ(Eliminated(), 0);
}

// Held for 7 s, the button yells at about 0, 3 and 6 s. The first yell counts the whole room, the
// others add nothing, and the warning about the clips comes once, not with each yell.
TEST_F(YellingTest, WithoutClipsTheRoomStillCalmsAndOneWarningSays) {
  yelling->yells.clear();
  Enter(zone->gameObject());
  InputSystem::SetAction(Input::YELL, true);
  Seconds(7);
  EXPECT_EQ(Eliminated(), 6);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// --- one game, every road ---------------------------------------------------------------------------

TEST_F(YellingTest, EveryRoadMixedTheEndOpensExactlyWhenTheLastSourceFallsSilent) {
  // Rex makes 1, the telly 2, and the five drums together silence the music as one source, 3. The
  // yell adds two, and the valve, shut by hand, is the sixth, which opens the end.
  std::vector<BreakableProp*> kit;
  for (const char* name : {"Kick", "Snare", "Tom", "HiHat", "Crash"}) kit.push_back(&Drum(music, name));
  zone->valve.Reset();  // the valve is shut by hand, after the yell

  rex.Feed();
  telly.Silence();  // its prop broken
  for (BreakableProp* drum : kit) drum->Break();
  EXPECT_EQ(Eliminated(), 3);

  Enter(zone->gameObject());
  InputSystem::SetAction(Input::YELL, true);
  Step();
  InputSystem::SetAction(Input::YELL, false);
  EXPECT_EQ(Eliminated(), 5) << "the yell adds Fido and the boxer only";
  EXPECT_FALSE(end.activeSelf());

  tap.Use();
  Seconds(1.1f);
  EXPECT_EQ(Eliminated(), 6);
  EXPECT_TRUE(end.activeSelf());

  // Both were counted by the yell: the boxer's first death listener is switched off and Fido's
  // flag is down, so neither can count again. The 3.1 s then let one more yell through.
  boxer.Kill();
  fido.Feed();
  Seconds(3.1f);
  InputSystem::SetAction(Input::YELL, true);
  Step();
  EXPECT_EQ(Eliminated(), 6) << "nothing counts past the total";
}

// --- the door neighbour ------------------------------------------------------------------------------

class DoorNeighbourTest : public NoiseWorld {
 protected:
  GameObject& NeighboursDoorway() {
    GameObject& doorway = Make("Doorway");
    BoxCollider& box = doorway.AddComponent<BoxCollider>();
    box.size = {2, 2, 2};
    box.isTrigger = true;
    return doorway;
  }
};

TEST_F(DoorNeighbourTest, LeavingTheNeighboursDoorCallsOffTheBellClosesAndMufflesASecondLater) {
  GameObject& doorway = NeighboursDoorway();
  DoorBell& bell = Make<DoorBell>("Bell");
  DoorNeighbor& neighbour = doorway.AddComponent<DoorNeighbor>();
  neighbour.doorBell = &bell;
  neighbour.masterMixer = AudioMixer::Shared("Master");
  float cutoff = 0;
  Step();
  AudioMixer::Get().GetFloat(DoorNeighbor::LOWPASS, cutoff);
  EXPECT_EQ(cutoff, 1500) << "muffled from the start";

  AudioMixer::Get().SetFloat(DoorNeighbor::LOWPASS, 22000);  // the door was opened meanwhile
  int opened = 0;
  // A routine on the bell plays the part of the pending opening. The counter is passed as a
  // parameter, not captured, because a coroutine's parameters live on in its frame while the
  // captures would vanish with the temporary lambda.
  bell.StartRoutine([](int& n) -> Routine {
    co_await WaitForSeconds(2);
    ++n;
  }(opened));
  Enter(doorway);
  Leave(doorway);
  // The checks at 0.9 s and 1.1 s bracket the one-second delay before the sound is muffled. With
  // the last two seconds 3.1 s have passed, well beyond the routine's own 2 s, so a count of 0
  // means it was stopped, not merely late.
  Seconds(0.9f);
  AudioMixer::Get().GetFloat(DoorNeighbor::LOWPASS, cutoff);
  EXPECT_EQ(cutoff, 22000);
  Seconds(0.2f);
  AudioMixer::Get().GetFloat(DoorNeighbor::LOWPASS, cutoff);
  EXPECT_EQ(cutoff, 1500);
  Seconds(2);
  EXPECT_EQ(opened, 0) << "the pending opening was called off";
}

// Walking away before the neighbour opened must not leave a once-only bell dead.
TEST_F(DoorNeighbourTest, ANeighbourSentBackBeforeOpeningCanBeRungForAgain) {
  GameObject& doorway = NeighboursDoorway();
  DoorBell& bell = Make<DoorBell>("Bell");
  bell.doorNeighbor = &Make<RotateDoor>("Door");
  // Two seconds leave room to walk away while the bell is still being answered; the assertion
  // after Ring makes sure the test is really in that state.
  bell.delayBeforeOpen = 2;
  doorway.AddComponent<DoorNeighbor>().doorBell = &bell;
  Step();
  Enter(doorway);
  bell.Ring();
  ASSERT_TRUE(bell.isAnswering());
  Leave(doorway);
  EXPECT_FALSE(bell.isAnswering()) << "the bell may be rung again";
  // If leaving stopped only the opening and not the answering, this second ring would be ignored.
  bell.Ring();
  EXPECT_TRUE(bell.isAnswering());
}

}  // namespace
}  // namespace hush
