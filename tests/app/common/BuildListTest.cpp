// The scenes the game can load by name: the splash and the menu first, then
// the building, the rest by name, the loading screen last.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/common/BuildList.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

namespace fs = std::filesystem;

// Each test writes a few small scene files into a folder of its own, asks BuildList for the scenes
// of that folder and compares the names in order. For takes the folder and the start scene, and
// its result is what Has searches. DefaultStartScene looks at the folder alone. The files present
// are therefore the whole input, and adding one between two calls shows what it changes.
class BuildListTest : public SimWorld {
 protected:
  fs::path Scene(const std::string& name) {
    const fs::path file = folder / (name + ".json");
    // Creates the folder when the first scene is written; later calls find it there and do
    // nothing.
    fs::create_directories(folder);
    std::ofstream(file) << "{\"scene\": \"" << name << "\", \"objects\": []}";
    return file;
  }
  // Drops folder and extension, so the expectations do not depend on where the data folder lies.
  static std::vector<std::string> Names(const std::vector<std::string>& list) {
    std::vector<std::string> names;
    for (const std::string& p : list) names.push_back(fs::path(p).stem().string());
    return names;
  }
  fs::path folder = dataFolder / "scenes";
};

TEST_F(BuildListTest, MenuAndBuildingFirstLoadingScreenLast) {
  for (const char* name : {"loading", "zoo", "game", "menu", "attic", "sample_scenario"}) Scene(name);
  const auto list = BuildList::For(folder, (folder / "game.json").string());
  // By name alone loading would stand between attic and zoo, so its last place is a rule of its
  // own. The file sample_scenario exists too, yet is not listed.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"menu", "game", "attic", "zoo", "loading"}));
  Scene("splash");
  EXPECT_EQ(Names(BuildList::For(folder, (folder / "splash.json").string())),
            (std::vector<std::string>{"splash", "menu", "game", "attic", "zoo", "loading"}));
}

TEST_F(BuildListTest, MissingScenesAreLeftOut) {
  Scene("game");
  EXPECT_EQ(Names(BuildList::For(folder, (folder / "game.json").string())), std::vector<std::string>{"game"});
}

TEST_F(BuildListTest, AStartSceneFromElsewhereJoinsBeforeTheLoadingScreen) {
  Scene("menu");
  Scene("loading");
  // This path is never written to disk, so the start scene is listed without a file behind it.
  const fs::path elsewhere = dataFolder / "mine" / "test_room.json";
  const auto list = BuildList::For(folder, elsewhere.string());
  EXPECT_EQ(Names(list), (std::vector<std::string>{"menu", "test_room", "loading"}));
  EXPECT_TRUE(BuildList::Has(list, "test_room"));
  EXPECT_FALSE(BuildList::Has(list, "game"));
}

TEST_F(BuildListTest, TheSplashThenTheBuildingIsTheDefaultStart) {
  // The scenes are added from the least to the most preferred, so each new one must win over those
  // already there.
  Scene("sample");
  EXPECT_EQ(fs::path(BuildList::DefaultStartScene(folder)).filename(), "sample.json");
  Scene("game");
  EXPECT_EQ(fs::path(BuildList::DefaultStartScene(folder)).filename(), "game.json");
  Scene("splash");
  EXPECT_EQ(fs::path(BuildList::DefaultStartScene(folder)).filename(), "splash.json") << "the app opens on its logo";
}

}  // namespace
}  // namespace hush
