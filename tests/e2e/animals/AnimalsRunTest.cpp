// The real hush-sim in the real building: the fish and the sausage picked up
// and fed to the cat and to the dogs, each calmed and counted once, with the
// achievements' events, stored keys and pop-up; and the other road, the dogs
// knocked out and the cat struck, fleeing and coming back two minutes later.
#include <gtest/gtest.h>

#include "support/SimProcess.h"

namespace hush {
namespace {

// Plays two scripted scenarios through the simulator and checks the finished trace: values dumped
// at given seconds, sounds, analytics events and stored keys. One run feeds the cat and the dogs,
// the other knocks the dogs out and strikes the cat, so the same counters can be compared along
// both roads. The strings here are dump references, an object's path followed by .active or by a
// component and its field, and they must match what the scenario files dump.
constexpr const char* WEAPONS = "@/Player/CameraPivot/MainCamera/Weapons";
constexpr const char* CALMED = "@/Hub:GameController.calmedNeighborsCount";
constexpr const char* ELIMINATED = "@/Hub:GameController.eliminatedNoiseSourcesCount";
constexpr const char* HINT = "@/Floor4/Flat2/Dogs/WantsSausage.active";
constexpr const char* CAT_BODY = "@/Floor1/Cat/Body.active";

// Uses EXPECT because gtest's ASSERT cannot be used in a function that returns a value. After a
// failed run the caller's checks still go on, with the simulator's output already printed.
SimRun RunAnimals(const std::string& scenario) {
  SimRun run = RunGameScenario("tests/e2e/animals/" + scenario);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
  return run;
}

// Two C strings cannot be joined with +, so the first is made a std::string.
std::string At(const char* path, const char* rest) { return std::string(path) + rest; }

TEST(AnimalsRunTest, FedWithWhatThePlayerPicksUpTheCatAndTheDogsAreCalmedOnce) {
  const SimRun run = RunAnimals("feed_scenario.json");
  EXPECT_EQ(run.DumpAt(At(WEAPONS, ":PlayerWeapons.currentWeapon"), 3), 9) << "the fish in hand";
  EXPECT_EQ(run.DumpAt("@/Floor1/Cat:Cat.haveFish", 4.5), true);
  EXPECT_EQ(run.DumpAt(At(WEAPONS, "/WeaponPivot/Fish:KitWeapon.haveWeapon"), 4.5), false) << "handed over";
  EXPECT_EQ(run.DumpAt(CALMED, 4.5), 1);
  EXPECT_EQ(run.DumpAt("@/HUD/Neighbors:Text.text", 4.5), "1/3 neighbors are calmed down");
  EXPECT_EQ(run.DumpAt("@/HUD/AchPopup.active", 4.5), true) << "the cat's icon pops up";

  EXPECT_EQ(run.DumpAt(At(WEAPONS, ":PlayerWeapons.currentWeapon"), 6.5), 12) << "the sausage in hand";
  EXPECT_EQ(run.DumpAt("@/Floor4/Flat2/Dogs/Rex:Dogs.haveKolbasa", 8.5), true);
  EXPECT_EQ(run.DumpAt("@/Floor4/Flat2/Dogs/Bim:Dogs.haveKolbasa", 8.5), true) << "both in one step";
  EXPECT_EQ(run.DumpAt(At(WEAPONS, "/WeaponPivot/Sausage:KitWeapon.haveWeapon"), 8.5), false);
  // The cat made it 1 and the two dogs add 2. The noise count below gets only the dogs' 2.
  EXPECT_EQ(run.DumpAt(CALMED, 8.5), 3);
  EXPECT_EQ(run.DumpAt(ELIMINATED, 8.5), 2) << "two dogs, two noise sources; the cat is none";
  EXPECT_EQ(run.DumpAt(HINT, 8.5), false);
  EXPECT_EQ(run.DumpAt("@/HUD/AchPanel/Slot8:Image.sprite", 8.5), "textures/ach/cat.png")
      << "the dogs' pop-up dropped the cat's icon into its slot";

  // The fed lead dog knocked out scores, sleeps, and is not counted again.
  EXPECT_GT(run.DumpAt("@/Hub:ScoreService.Total", 10.5).get<int>(),
            run.DumpAt("@/Hub:ScoreService.Total", 10).get<int>());
  // Both counters must hold their values from 8.5 s, although the same dog has now been fed and
  // knocked out.
  EXPECT_EQ(run.DumpAt(CALMED, 10.5), 3);
  EXPECT_EQ(run.DumpAt(ELIMINATED, 10.5), 2);
  EXPECT_EQ(run.DumpAt("@/Floor4/Flat2/Dogs/ZzzRex.active", 10.5), true);

  std::vector<std::string> earned, keys;
  for (const TraceLine& line : Lines(run.trace, "analytics")) earned.push_back(line.j["name"]);
  // Stored keys are filtered by prefix because the game may save other preferences, while
  // analytics events are taken whole. Comparing full lists checks the order and rejects a repeat.
  for (const TraceLine& line : Lines(run.trace, "pref"))
    if (line.j["key"].get<std::string>().rfind("Ach", 0) == 0) keys.push_back(line.j["key"]);
  EXPECT_EQ(earned, (std::vector<std::string>{"Get Ach Cat", "Get Ach Dogs"}));
  EXPECT_EQ(keys, (std::vector<std::string>{"AchCat", "AchDogs"}));
  EXPECT_EQ(run.DumpAt("@/HUD/AchPanel/Slot5:Image.sprite", 14), "textures/ach/dogs.png");
  EXPECT_EQ(run.DumpAt("@/HUD/AchPopup.active", 14), false) << "landed";
}

TEST(AnimalsRunTest, KnockedOutDogsAndAStruckCat) {
  const SimRun run = RunAnimals("knockout_scenario.json");
  // Sampled on both sides of the second knock-out, so the hint must outlast the first dog and go
  // with the second.
  EXPECT_EQ(run.DumpAt(HINT, 2.5), true) << "one dog still wants sausage";
  EXPECT_EQ(run.DumpAt(HINT, 3.5), false) << "the second knock-out hides the hint";
  EXPECT_EQ(run.DumpAt("@/Floor4/Flat2/Dogs/Bim:Dogs.dogDeath", 3.5), 2);
  EXPECT_EQ(run.DumpAt(CALMED, 3.5), 2) << "two dogs; the struck cat is not calmed";
  EXPECT_EQ(run.DumpAt(ELIMINATED, 3.5), 2);
  EXPECT_EQ(run.DumpAt("@/Floor4/Flat2/Dogs/Rex:AudioSource.isPlaying", 3.5), false) << "the barking stops";
  // One yelp for each knock-out; a dog that yelped twice would make it more.
  EXPECT_EQ(Lines(run.trace, "sound", "clip", "dog_yelp").size(), 2u);
  EXPECT_EQ(run.DumpAt("@/Floor4/Flat2/Dogs/Feed:DogsReaction.all", 9), false) << "nobody awake to feed";
  EXPECT_TRUE(Lines(run.trace, "analytics").empty()) << "knock-outs earn no achievement";

  ASSERT_EQ(Lines(run.trace, "sound", "clip", "cat_screech").size(), 1u);
  // The cat is already running at 1.5 s, so the blow came before that and two minutes later is at
  // most 121.5 s. The samples at 118 and 123 s therefore lie on either side of its return.
  EXPECT_EQ(run.DumpAt("@/Floor1/Cat:Cat.run", 1.5), true);
  EXPECT_EQ(run.DumpAt(CAT_BODY, 8), false) << "gone up the stairs";
  EXPECT_EQ(run.DumpAt(CAT_BODY, 118), false);
  EXPECT_EQ(run.DumpAt(CAT_BODY, 123), true) << "home two minutes after the blow";
  EXPECT_EQ(run.DumpAt("@/Floor1/Cat/Body/WantsFish.active", 123), true);
}

}  // namespace
}  // namespace hush
