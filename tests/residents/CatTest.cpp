// The cat: its meows, the patrol, begging for the fish, being fed once, the
// flight after a blow and the return two minutes later, and content too short
// for what it asks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Random.h"
#include "residents/AnimalsWorld.h"
#include "residents/Cat.h"
#include "residents/CatHit.h"
#include "residents/CatReaction.h"

namespace hush {
namespace {

// Runs a Cat built by MakeCat through its moods: patrol, begging, eating, and flight with a later
// return. The tests act on it through the two CatReaction volumes, through CatHit, or by calling
// Run and GiveFish directly, and judge it by its clip, its place and its timer. That timer is
// shared: it spaces the meows and, after a blow, counts the time away. A test must call MakeCat
// before it uses any of the pointers below.
class CatTest : public AnimalsWorld {
 protected:
  void SetUp() override {
    AnimalsWorld::SetUp();
    // A fixed seed repeats the same draws in each run, which the meow test needs in order to see
    // all three intervals within its two minutes.
    Random::Seed(7);
  }

  // The cat at home (0, 0, 10) patrolling to (4, 0, 10), fleeing to (4, 0, 20) and (10, 0, 20).
  Cat& MakeCat(int meows = 2, int waypoints = 2) {
    GameObject& holder = Make("Cat");
    // Held inactive until the last field is set, so the cat starts up with its sounds and
    // waypoints already in place.
    holder.SetActive(false);
    GameObject& body = Make("Body", {0, 0, 10}, &holder.transform());
    Clips(body, {"idle1", "walk", "happy", "flighty", "run"}, 1);
    // Index 3 is "flighty" by the order of the names above; putting a name in front of it would
    // loop the wrong clip.
    body.GetComponent<Animation>()->clips[3].wrapMode = WrapMode::Loop;  // it eats on and on
    body.AddComponent<AudioSource>().playOnAwake = false;
    GameObject& struck = Make("Hit", {0, 0.2f, 10}, &body.transform());
    struck.AddComponent<BoxCollider>().size = {0.4f, 0.4f, 0.6f};
    hit = &struck.AddComponent<CatHit>();
    // The Cat sits on the holder and not on the body it hides, so it can go on counting while the
    // body is inactive and then bring it back.
    cat = &holder.AddComponent<Cat>();
    cat->cat = &body;
    // The speeds set the waits in the tests. Four units of patrol take 4 s at walking speed; the
    // escape from home is about 10.8 + 6 units, or some 3.4 s at running speed.
    cat->walkSpeed = 1;
    cat->runSpeed = 5;
    cat->fish = &Marker("CarriedFish", {0, 0, 10}, false);
    cat->fish1 = &Marker("BowlFish", {0, 0, 10}, false);
    cat->fishSprite = &Marker("WantsFish", {0, 1, 10});
    cat->notes = &Marker("Notes", {0, 1, 10});
    cat->gameController = hub;
    // With meows at 0 the list stays empty, which is the case the silent cat test wants.
    for (int i = 0; i < meows; ++i) cat->catSounds.push_back(AudioClip::Create("meow" + std::to_string(i), 0.4f));
    cat->catScream = AudioClip::Create("scream", 0.5f);
    const Vector3 patrol[] = {{0, 0, 10}, {4, 0, 10}};
    // The patrol array has two places, so waypoints may be 0, 1 or 2.
    for (int i = 0; i < waypoints; ++i)
      cat->way1.emplace_back(&Marker("Way" + std::to_string(i), patrol[i]).transform());
    for (Vector3 p : {Vector3{4, 0, 20}, Vector3{10, 0, 20}}) cat->way2.emplace_back(&Marker("Escape", p).transform());
    // The volumes are 2 units wide and stand 8 apart along z, so the player can enter one without
    // touching the other.
    notice = &Reaction("Notice", {0, 1, 4}, false);
    feed = &Reaction("Feed", {0, 1, -4}, true);
    holder.SetActive(true);
    return *cat;
  }

  CatReaction& Reaction(const std::string& name, Vector3 position, bool give) {
    auto& reaction = Volume(name, position).AddComponent<CatReaction>();
    // Copies the pointer as it is now, so the cat must have been created before this is called.
    reaction.cat = cat;
    reaction.give = give;
    reaction.weaponNumber = WeaponNumbers::FISH;
    return reaction;
  }

  Transform& Body() const { return cat->cat->transform(); }
  std::string Clip() const { return cat->cat->GetComponent<Animation>()->currentClip(); }
  AudioSource& Voice() const { return *cat->cat->GetComponent<AudioSource>(); }

  Cat* cat = nullptr;
  CatHit* hit = nullptr;
  CatReaction* notice = nullptr;
  CatReaction* feed = nullptr;
};

// Each meow sets the next interval anew, a whole 3, 4 or 5 seconds.
TEST_F(CatTest, MeowsAtIntervalsOfThreeFourOrFiveSeconds) {
  MakeCat();
  const float start = Time::time();
  Step();
  // The first frame draws the interval and already takes one frame off it: a draw of 4 reads about
  // 3.983. Adding the frame back recovers the whole number.
  const float first = std::round(cat->timer + FRAME);
  EXPECT_NEAR(cat->timer + FRAME, first, 1e-4);
  EXPECT_TRUE(first == 3 || first == 4 || first == 5) << first;
  std::set<float> drawn;
  std::vector<float> meows;
  float last = cat->timer;
  // Two minutes at 60 frames a second. Even if all draws were 5 s there would be more than 20
  // meows, as the check below expects.
  for (int frame = 0; frame < 60 * 120; ++frame) {
    Step();
    // The timer falls until it is drawn again, so a rise marks a meow. In that frame it still
    // holds the whole number drawn, which lets the set be compared exactly.
    if (cat->timer > last) {
      drawn.insert(cat->timer);
      meows.push_back(Time::time() - start);
    }
    last = cat->timer;
  }
  EXPECT_EQ(drawn, (std::set<float>{3, 4, 5}));
  ASSERT_GT(meows.size(), 20u);
  EXPECT_GE(meows[0], first) << "the first meow comes 3 to 5 seconds after the start";
  EXPECT_LE(meows[0], first + 0.1f);
  for (size_t i = 1; i < meows.size(); ++i) {
    EXPECT_GE(meows[i] - meows[i - 1], 3.0f);
    // The extra 0.1 s allows for the meow falling on a frame rather than exactly at zero.
    EXPECT_LE(meows[i] - meows[i - 1], 5.1f);
  }
}

TEST_F(CatTest, PatrolsBetweenHomeAndTheFarEnd) {
  MakeCat();
  Seconds(1.1f);
  EXPECT_EQ(Clip(), "walk") << "idles, then walks";
  // The idle clip lasts 1 s and the walk 4 s, so the cat arrives at about 5 s and is found there
  // at 5.6 s.
  Seconds(4.5f);
  EXPECT_NEAR(Body().position().x, 4, 0.01) << "at the far end";
  Seconds(6);
  EXPECT_LT(Body().position().x, 4) << "and back toward home";
}

TEST_F(CatTest, ShownTheFishItBegsFacingThePlayerAndThePatrolWaits) {
  MakeCat();
  Seconds(2);
  InHand(WeaponNumbers::FISH);
  Enter(notice->gameObject());
  EXPECT_TRUE(cat->seeFish);
  EXPECT_EQ(Clip(), "happy");
  const Vector3 paused = Body().position();
  Seconds(2);
  EXPECT_EQ(Body().position(), paused) << "the patrol stands still while the cat begs";
  const Vector3 toPlayer = Player().transform().position() - Body().position();
  // The height is dropped from the direction before comparing, because the cat turns about the
  // upright axis only. A dot product above 0.99 means within about 8 degrees.
  EXPECT_GT(Vector3::Dot(Body().forward(), Vector3{toPlayer.x, 0, toPlayer.z}.Normalized()), 0.99f);
  EXPECT_NEAR(Body().eulerAngles().x, 0, 0.01) << "level, not looking up";
  // The player is still inside the volume: putting the fish away is enough to end the begging.
  InHand(WeaponNumbers::FISTS);
  EXPECT_FALSE(cat->seeFish);
  Seconds(1);
  EXPECT_NE(Body().position(), paused) << "the patrol goes on from where it paused";
}

TEST_F(CatTest, FedOnceThroughTheVolumeAndNeverCountedTwice) {
  MakeCat();
  Seconds(1);
  InHand(WeaponNumbers::FISH);
  Enter(feed->gameObject());
  EXPECT_TRUE(cat->haveFish);
  EXPECT_TRUE(feed->all);
  EXPECT_FALSE(Owns(WeaponNumbers::FISH)) << "the fish leaves the inventory";
  EXPECT_EQ(hub->calmedNeighborsCount, 1);
  EXPECT_EQ(hub->eliminatedNoiseSourcesCount, 0) << "the cat is no noise source";
  EXPECT_EQ(analytics.Count("Get Ach Cat"), 1);
  EXPECT_FALSE(cat->fishSprite->activeSelf());
  EXPECT_FALSE(cat->notes->activeSelf());
  // Feeding is tried again by a direct call and then through the volume with a new fish, and
  // neither may raise the count.
  cat->GiveFish();
  Own({WeaponNumbers::FISH});
  InHand(WeaponNumbers::FISH);
  Enter(feed->gameObject());
  EXPECT_EQ(hub->calmedNeighborsCount, 1);
  EXPECT_TRUE(Owns(WeaponNumbers::FISH)) << "an inert volume takes nothing";
  Seconds(20);
  EXPECT_EQ(Body().position(), cat->way1[0]->position()) << "home";
  EXPECT_EQ(Clip(), "flighty");
  EXPECT_TRUE(cat->fish1->activeSelf());
  const float timer = cat->timer;
  // Twice the longest interval, so a timer still running would have changed.
  Seconds(10);
  EXPECT_EQ(cat->timer, timer) << "a fed cat never meows again";
}

// Follows one blow from the scream to the return. The absence is counted from the blow, not from
// the moment the cat vanishes, so the waits below add up to two minutes, with the weapon switch
// and the volume steps carrying it just past the end.
TEST_F(CatTest, StruckItScreamsFleesVanishesAndIsBackTwoMinutesLater) {
  MakeCat();
  Seconds(1);
  hit->OnWeaponHit({10, {}, {}, nullptr, true});
  EXPECT_TRUE(cat->run);
  EXPECT_EQ(Clip(), "run");
  EXPECT_EQ(Voice().oneShotsPlaying(), 1) << "the scream";
  EXPECT_FALSE(cat->fishSprite->activeSelf());
  cat->Run();
  EXPECT_EQ(cat->timer, Cat::AWAY_SECONDS) << "a blow while fleeing is ignored";
  Seconds(5);
  EXPECT_FALSE(cat->cat->activeSelf()) << "gone at the end of the escape path";
  InHand(WeaponNumbers::FISH);
  Enter(feed->gameObject());
  EXPECT_FALSE(cat->haveFish) << "no feeding while it is away";
  Leave(feed->gameObject());
  Seconds(110);
  EXPECT_FALSE(cat->cat->activeSelf());
  Seconds(5);
  EXPECT_TRUE(cat->cat->activeSelf());
  EXPECT_FALSE(cat->run);
  EXPECT_TRUE(cat->fishSprite->activeSelf());
  Seconds(2);
  EXPECT_NE(Body().position(), cat->way1[0]->position()) << "patrolling again";
}

// The carried fish replaces the one in the bowl during the flight. On the return both are shown
// and the cat eats again, without being counted as calmed a second time.
TEST_F(CatTest, AFedCatStruckFleesWithItsFishAndComesBackToEat) {
  MakeCat();
  Seconds(1);
  InHand(WeaponNumbers::FISH);
  Enter(feed->gameObject());
  Seconds(10);
  cat->Run();
  EXPECT_TRUE(cat->fish->activeSelf());
  EXPECT_FALSE(cat->fish1->activeSelf());
  Seconds(125);
  EXPECT_TRUE(cat->cat->activeSelf());
  EXPECT_EQ(Clip(), "flighty");
  EXPECT_TRUE(cat->fish->activeSelf());
  EXPECT_TRUE(cat->fish1->activeSelf());
  EXPECT_EQ(hub->calmedNeighborsCount, 1);
}

TEST_F(CatTest, WithNoMeowsItStaysQuietAndSaysSoOnce) {
  MakeCat(0);
  // Long enough for at least five meows, so a warning at each missed one would be counted more
  // than once.
  Seconds(30);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "catSounds"));
  EXPECT_FALSE(Voice().isPlaying());
}

// A path of one point leaves nowhere to walk to. The cat must stay put and warn once rather than
// in each of the 300 frames, and feeding must still reach the eating clip without a walk home.
TEST_F(CatTest, WithOneWaypointItStandsSaysSoOnceAndCanStillBeFed) {
  MakeCat(2, 1);
  Seconds(5);
  EXPECT_EQ(Body().position(), (Vector3{0, 0, 10}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  InHand(WeaponNumbers::FISH);
  Enter(feed->gameObject());
  Seconds(2);
  EXPECT_TRUE(cat->haveFish);
  EXPECT_EQ(Clip(), "flighty");
}

}  // namespace
}  // namespace hush
