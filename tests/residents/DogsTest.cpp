// The dogs: noticing the player, feeding both at once, knock-outs and what
// each road counts, the program-wide knock-out count, and volumes whose list
// of dogs is short.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneManager.h"
#include "platform/scene/SceneFile.h"
#include "residents/AnimalsWorld.h"
#include "residents/Dogs.h"
#include "residents/DogsReaction.h"
#include "scoring/ScoreBreakable.h"

namespace hush {
namespace {

// Sets up a pair of Dogs sharing one hint, with one volume where they notice the player and one
// where they are fed. The tests feed them, knock them out or do both in turn, then compare the
// hub's two counts, the score and the hint. Calmed neighbours and eliminated noise sources are
// counted apart, and a dog may add to each once at most. The knock-out count dogDeath is static,
// so it belongs to the run and not to a pair.
class DogsTest : public AnimalsWorld {
 protected:
  void SetUp() override {
    AnimalsWorld::SetUp();
    MakePair();
    Step();
  }

  Dogs& MakeDog(const std::string& name, bool isLead, Vector3 position) {
    GameObject& body = Make(name, position);
    // Inactive until the fields are set, so the dog starts up with its hint, hub and sausages in
    // place.
    body.SetActive(false);
    Clips(body, {"Fight Idle", "Attack", "Barking", "Jump Low", "Jump High", "Walk", "Eating", "Death"});
    AudioSource& barking = body.AddComponent<AudioSource>();
    barking.clip = AudioClip::Create("bark", 1);
    barking.loop = true;
    body.AddComponent<NoiseSource>();
    body.AddComponent<ScoreBreakable>();
    Dogs& dog = body.AddComponent<Dogs>();
    dog.firstDog = isLead;
    dog.zzz = &Marker(name + "Zzz", position, false);
    // The lead dog alone carries a sausage; for the other this reference stays unset, so tests
    // must not read it there.
    if (isLead) dog.kolbasa1 = &Marker(name + "Carried", position, false);
    // One unit along x from the dog, which is why a dog turned toward it faces x = 1.
    dog.kolbasa2 = &Marker(name + "Bowl", position + Vector3{1, 0, 0}, false);
    dog.salamiSprite = hint;
    dog.gameController = hub;
    body.SetActive(true);
    return dog;
  }

  // The order matters: MakeDog stores the hint and the volumes store the dogs, so each has to
  // exist before it is used. Calling this again points the members at a new pair.
  void MakePair() {
    hint = &Marker("WantsSausage", {0, 2, 10});
    lead = &MakeDog("Rex", true, {-1, 0, 10});
    other = &MakeDog("Bim", false, {1, 0, 10});
    notice = &Reaction("Notice", {0, 1, 14}, false, {lead, other});
    feed = &Reaction("Feed", {0, 1, 20}, true, {lead, other});
  }

  // The order of the list is kept, since a volume looks at its dogs by index.
  DogsReaction& Reaction(const std::string& name, Vector3 position, bool give, std::vector<Dogs*> dogs) {
    GameObject& volume = Volume(name, position);
    auto& reaction = volume.AddComponent<DogsReaction>();
    reaction.give = give;
    for (Dogs* d : dogs) reaction.dogs.emplace_back(d);
    return reaction;
  }

  std::string Clip(const Dogs& dog) const { return dog.GetComponent<Animation>()->currentClip(); }
  bool Barking(const Dogs& dog) const { return dog.GetComponent<AudioSource>()->isPlaying(); }

  GameObject* hint = nullptr;
  Dogs* lead = nullptr;
  Dogs* other = nullptr;
  DogsReaction* notice = nullptr;
  DogsReaction* feed = nullptr;
};

// One entry must serve the whole pair: two calmed, two noise sources gone, but a single
// achievement event. The wait afterwards keeps the player in the volume to show that the counts do
// not grow.
TEST_F(DogsTest, FeedingTheSausageFeedsBothDogsInOneStepAndCountsEachOnce) {
  InHand(WeaponNumbers::SAUSAGE);
  Enter(feed->gameObject());
  EXPECT_TRUE(lead->haveKolbasa);
  EXPECT_TRUE(other->haveKolbasa);
  EXPECT_EQ(hub->calmedNeighborsCount, 2);
  EXPECT_EQ(hub->eliminatedNoiseSourcesCount, 2);
  EXPECT_EQ(analytics.Count("Get Ach Dogs"), 1);
  EXPECT_FALSE(Owns(WeaponNumbers::SAUSAGE)) << "the sausage leaves the inventory";
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_FALSE(Barking(*lead));
  EXPECT_FALSE(Barking(*other));
  Seconds(1.1f);
  EXPECT_EQ(hub->calmedNeighborsCount, 2) << "standing on in the volume feeds nobody again";
  EXPECT_EQ(Clip(*lead), "Eating");
  EXPECT_EQ(Clip(*other), "Eating");
}

TEST_F(DogsTest, TheLeadDogCarriesTheSausageWhileItTurnsThenBothEatFromTheFloor) {
  InHand(WeaponNumbers::SAUSAGE);
  Enter(feed->gameObject());
  EXPECT_TRUE(lead->kolbasa1->activeSelf());
  EXPECT_FALSE(lead->kolbasa2->activeSelf());
  EXPECT_FALSE(other->kolbasa2->activeSelf());
  // The two waits add up to 1.1 s; the sausage is still carried at 0.5 s and lies on the floor by
  // the end, when the turn is over.
  Seconds(0.5f);
  EXPECT_TRUE(lead->kolbasa1->activeSelf()) << "still turning";
  Seconds(0.6f);
  EXPECT_FALSE(lead->kolbasa1->activeSelf());
  EXPECT_TRUE(lead->kolbasa2->activeSelf());
  EXPECT_TRUE(other->kolbasa2->activeSelf());
  const Vector3 facing = lead->transform().forward();
  EXPECT_NEAR(facing.x, 1, 0.01) << "turned toward its sausage on the floor";
}

TEST_F(DogsTest, AKnockOutWithoutFeedingScoresCountsAndSleeps) {
  std::vector<int32_t> added;
  // Attached before the blow so that both additions are caught, in the order in which they are
  // made.
  score->OnScoreAdded.Add([&added](int32_t points) { added.push_back(points); });
  lead->Death();
  EXPECT_TRUE(lead->dead);
  EXPECT_EQ(Clip(*lead), "Death");
  EXPECT_TRUE(lead->zzz->activeSelf());
  EXPECT_FALSE(Barking(*lead));
  EXPECT_TRUE(Barking(*other));
  ASSERT_EQ(added.size(), 2u) << "a neighbour's score, then the dog's prop score";
  EXPECT_EQ(added[0], 100) << "200 at an empty hatred meter";
  EXPECT_EQ(hub->calmedNeighborsCount, 1);
  EXPECT_EQ(hub->eliminatedNoiseSourcesCount, 1);
  // An exact 1 needs the static count to start at 0 in this test, whatever other tests did before.
  EXPECT_EQ(Dogs::dogDeath, 1);
  EXPECT_TRUE(hint->activeSelf()) << "one dog still wants sausage";
  // Repeats the blow on the same dog: the count must stay at 1, or the other dog's knock-out would
  // be the third and would miss the moment that hides the hint.
  lead->Death();
  EXPECT_EQ(Dogs::dogDeath, 1) << "a second blow on a dog that is out does nothing";
  EXPECT_EQ(hub->calmedNeighborsCount, 1);
  other->Death();
  EXPECT_FALSE(hint->activeSelf()) << "the second knock-out hides the hint";
  EXPECT_EQ(hub->eliminatedNoiseSourcesCount, 2);
}

TEST_F(DogsTest, AFedDogKnockedOutScoresButIsNotCountedAgain) {
  InHand(WeaponNumbers::SAUSAGE);
  Enter(feed->gameObject());
  // Read after the feeding, so the rise below comes from the knock-outs alone.
  const int32_t before = score->Total();
  lead->Death();
  other->Death();
  EXPECT_GT(score->Total(), before) << "the knock-outs still score";
  EXPECT_EQ(hub->calmedNeighborsCount, 2);
  EXPECT_EQ(hub->eliminatedNoiseSourcesCount, 2);
}

TEST_F(DogsTest, AKnockOutAfterAYellCountsAsCalmedOnly) {
  // Set by hand in place of a yell. It tells the dog that its noise is already accounted for, so
  // the knock-out adds 1 to the calmed neighbours and 0 to the noise sources.
  lead->noiseCount = false;  // the yelling clears it
  lead->YellReaction();
  EXPECT_FALSE(Barking(*lead));
  EXPECT_EQ(Clip(*lead), "Eating");
  lead->Death();
  EXPECT_EQ(hub->calmedNeighborsCount, 1);
  EXPECT_EQ(hub->eliminatedNoiseSourcesCount, 0);
}

TEST_F(DogsTest, TheKnockOutCountOutlivesTheScene) {
  lead->Death();
  other->Death();
  // The hint and volumes go along with the dogs, since MakePair makes them anew under the same
  // names. Until then the members point at objects that are being removed.
  for (GameObject* o : {&lead->gameObject(), &other->gameObject(), hint, &notice->gameObject(), &feed->gameObject()})
    Destroy(*o);
  Step();
  MakePair();  // the scene played again in the same run
  Step();
  lead->Death();
  // Two from the first pair and one from the second. The hint is hidden when the count reaches
  // exactly 2, so at 3 it is left showing.
  EXPECT_EQ(Dogs::dogDeath, 3);
  EXPECT_TRUE(hint->activeSelf()) << "past the second knock-out of the run the hint stays";
}

TEST_F(DogsTest, NoticedWithTheSausageTheyJumpAndSwitchingAwayMakesThemBark) {
  InHand(WeaponNumbers::SAUSAGE);
  Enter(notice->gameObject());
  EXPECT_EQ(Clip(*lead), "Jump High");
  EXPECT_EQ(Clip(*other), "Jump High");
  // The player is still in the volume; changing the weapon alone turns the jumping into barking.
  InHand(WeaponNumbers::FISTS);
  EXPECT_TRUE(lead->dontSeeKolbasa);
  const std::string leadClip = Clip(*lead), otherClip = Clip(*other);
  // The lead dog and the other choose from different pairs of clips, and either clip of a pair is
  // accepted.
  EXPECT_TRUE(leadClip == "Fight Idle" || leadClip == "Attack") << leadClip;
  EXPECT_TRUE(otherClip == "Barking" || otherClip == "Jump Low") << otherClip;
  Leave(notice->gameObject());
  Seconds(1);
  EXPECT_TRUE(lead->dontSeeKolbasa) << "noticed once, it keeps at it after the player leaves";
}

// A dog that is out is passed over, yet the feeding still counts as done: the sausage is used up
// and the event is sent for the one dog left.
TEST_F(DogsTest, WithOneDogOutFeedingFeedsTheOther) {
  lead->Death();
  InHand(WeaponNumbers::SAUSAGE);
  Enter(feed->gameObject());
  EXPECT_TRUE(other->haveKolbasa);
  EXPECT_FALSE(lead->haveKolbasa);
  EXPECT_EQ(analytics.Count("Get Ach Dogs"), 1);
  EXPECT_FALSE(Owns(WeaponNumbers::SAUSAGE));
}

// With nobody left to feed, entering must cost the player nothing and send no event.
TEST_F(DogsTest, WithBothDogsOutTheVolumesIgnoreThePlayerAndTheSausageStays) {
  lead->Death();
  other->Death();
  InHand(WeaponNumbers::SAUSAGE);
  Enter(feed->gameObject());
  EXPECT_TRUE(Owns(WeaponNumbers::SAUSAGE));
  EXPECT_EQ(analytics.Count("Get Ach Dogs"), 0);
}

// A volume tests entries 0 and 1: a list of one dog, or none, must not read past its end.
TEST_F(DogsTest, AVolumeWithOneDogOrNoneCountsTheMissingAsOut) {
  // Here the second dog stands at entry 0 and entry 1 is missing. Both volumes are set 10 units
  // apart along x, clear of the usual ones.
  DogsReaction& lonely = Reaction("Lonely", {10, 1, 20}, true, {other});
  DogsReaction& empty = Reaction("Empty", {20, 1, 20}, true, {});
  InHand(WeaponNumbers::SAUSAGE);
  // The empty volume comes first, while the player still has the sausage; the other one then uses
  // it up.
  Enter(empty.gameObject());
  EXPECT_TRUE(Owns(WeaponNumbers::SAUSAGE)) << "no dog: nobody to feed";
  Enter(lonely.gameObject());
  EXPECT_TRUE(other->haveKolbasa);
  EXPECT_FALSE(lead->haveKolbasa);
  EXPECT_FALSE(Owns(WeaponNumbers::SAUSAGE));
  EXPECT_EQ(hub->calmedNeighborsCount, 1);
}

TEST_F(DogsTest, APlayersBlowKnocksADogOut) {
  lead->OnWeaponHit({10, {0, 0, 1}, {}, nullptr, true});
  EXPECT_TRUE(lead->dead);
  // The same blow except for the last value, which says whether it came from the player.
  other->OnWeaponHit({10, {0, 0, 1}, {}, nullptr, false});
  EXPECT_FALSE(other->dead) << "only the player's weapons knock dogs out";
}

// The real thing: the dogs' scene loaded from a file, played, and loaded again
// in the same run of the program.
class DogsSceneTest : public SimWorld {
 protected:
  DogsSceneTest() {
    const auto file = dataFolder / "dogs.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a test loads it. The dogs in it have no clips, sounds or sausages, so a knock-out has
    // to work without them.
    std::ofstream(file) << R"({"scene": "dogs", "objects": [
      {"name": "Hub", "components": [{"type": "GameController", "fields": {"allNoiseSourcesCount": 2}}]},
      {"name": "WantsSausage"},
      {"name": "Rex", "components": [{"type": "NoiseSource"},
        {"type": "Dogs", "fields": {"firstDog": true, "salamiSprite": "@/WantsSausage", "gameController": "@/Hub"}}]},
      {"name": "Bim", "components": [{"type": "NoiseSource"},
        {"type": "Dogs", "fields": {"salamiSprite": "@/WantsSausage", "gameController": "@/Hub"}}]}]})";
    SceneFile::InstallLoader();
    path = file.string();
  }
  // Looks the dog up on each call, because a reload replaces the objects and a kept reference
  // would point at the old ones.
  Dogs& Dog(const char* name) { return *engine.FindPath(name)->GetComponent<Dogs>(); }
  // A missing hint and a hidden one both give false.
  bool HintShown() { return engine.FindPath("WantsSausage") && engine.FindPath("WantsSausage")->activeSelf(); }

  std::string path;
};

TEST_F(DogsSceneTest, TheKnockOutCountOutlivesASceneReload) {
  ASSERT_TRUE(engine.sceneManager().LoadSceneImmediately(path));
  Step();
  Dog("Rex").Death();
  Dog("Bim").Death();
  EXPECT_FALSE(HintShown());
  // This load takes effect in the steps that follow, unlike the immediate one above, so the new
  // pair can be looked up only after them.
  ASSERT_TRUE(engine.sceneManager().LoadScene(path));
  Step(2);
  // Stops here if the old pair is still in place, since knocking it out again would change
  // nothing.
  ASSERT_FALSE(Dog("Rex").dead) << "a fresh pair";
  EXPECT_TRUE(HintShown());
  Dog("Rex").Death();
  Dog("Bim").Death();
  // Two knock-outs in each of the two loads. In the second load the count goes from 2 to 3 and 4,
  // so it does not arrive at 2 again and the hint stays.
  EXPECT_EQ(Dogs::dogDeath, 4);
  EXPECT_TRUE(HintShown()) << "the hint went at the run's second knock-out, not this scene's";
  // The reloaded hub starts its own count, so it shows 2 while the static count stands at 4.
  EXPECT_EQ(GameController::Instance->eliminatedNoiseSourcesCount, 2) << "each dog of this scene counted once";
}

}  // namespace
}  // namespace hush
