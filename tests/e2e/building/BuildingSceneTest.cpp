// The generated building: up to date with its generator, loadable, and solid
// enough to stand, walk and climb in.
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneFile.h"
#include "support/SimProcess.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Checks the committed game scene in two ways: as text, against a fresh run of its generator, and
// as a world loaded in the test's own process, where floors, standing and climbing are tried with
// real physics. Tests of the second kind call LoadGame before anything else, since the player and
// the floors come from the scene file.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class BuildingSceneTest : public SimWorld {
 protected:
  void LoadGame() {
    const LoadResult result = SceneFile::Load((SourceDir() / "assets/scenes/game.json").string());
    ASSERT_TRUE(result.ok) << result.error;
  }
  // Dereferences the lookup directly, so a scene with a Player-tagged object must be loaded first.
  GameObject& ThePlayer() { return *FindWithTag("Player"); }
};

TEST_F(BuildingSceneTest, CommittedSceneMatchesItsGenerator) {
  // Written to the test's data folder, so the committed scene is never overwritten.
  const std::string fresh = (dataFolder / "game.json").string();
  const std::string command =
      "python3 " + (SourceDir() / "tools/make_game_scene.py").string() + " " + fresh + " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadFile(fresh), ReadFile((SourceDir() / "assets/scenes/game.json").string()))
      << "run python3 tools/make_game_scene.py and commit assets/scenes/game.json";
}

TEST_F(BuildingSceneTest, LoadsWithoutErrorsAndHasFiveFloors) {
  LoadGame();
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  for (int n = 1; n <= 5; ++n) EXPECT_NE(engine.FindPath("Floor" + std::to_string(n) + "/Shell"), nullptr) << n;
  ASSERT_NE(FindWithTag("Player"), nullptr);
}

TEST_F(BuildingSceneTest, PlayerStandsOnTheThirdFloor) {
  LoadGame();
  const float start = ThePlayer().transform().position().y;
  Seconds(2);
  EXPECT_NEAR(ThePlayer().transform().position().y, start, 0.05f);
  // Floors are 3.5 apart and the first is at 0, so the third is at 2 * 3.5 = 7.
  EXPECT_NEAR(start, 7.0f, 0.01f);
}

TEST_F(BuildingSceneTest, EveryFloorIsSolidUnderTheCorridorAndTheStairsClimb) {
  LoadGame();
  for (int n = 1; n <= 5; ++n) {
    RaycastHit hit;
    const float y = (n - 1) * 3.5f;
    // For floor 3 the ray starts at 8 and reaches down to 6, so it can meet only a surface close
    // to 7.
    ASSERT_TRUE(Physics::Raycast({0, y + 1, 0}, {0, -1, 0}, hit, 2)) << "floor " << n;
    EXPECT_NEAR(hit.point.y, y, 0.01f);
  }
  // Walk from the stair landing of floor 3 up the first flight: the player must gain height.
  GameObject& player = ThePlayer();
  player.transform().SetPosition({-17.0f, 7.0f, -1.0f});
  player.transform().SetRotation(Quaternion::Euler(0, 180, 0));  // facing south, up flight A
  Step(5);
  InputSystem::SetMove({0, 1}, InputSystem::SCRIPT);
  Seconds(1.0f);
  // The scripted move is set back to zero by hand once the second of walking is over.
  InputSystem::SetMove({0, 0}, InputSystem::SCRIPT);
  // Half a unit above the landing's 7.0 is far more than the 0.05 allowed for standing still.
  EXPECT_GT(player.transform().position().y, 7.5f) << "climbed part of the flight";
}

}  // namespace
}  // namespace hush
