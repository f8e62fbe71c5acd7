// The fuel in the real building, loaded twice in one process as a replay
// would: the service and its events outlive the first scene, whose HUD,
// pulsing button and enforcer must leave nothing behind for the second.
#include "fuel/FuelHud.h"
#include "fuel/FuelService.h"
#include "platform/engine/SceneFile.h"
#include "platform/kit/PlayerWalker.h"
#include "support/SimProcess.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

class FuelSceneTest : public SimWorld {
 protected:
  void LoadGame() {
    SceneFile::InstallLoader();
    ASSERT_TRUE(engine.sceneManager().LoadScene((SourceDir() / "assets/scenes/game.json").string()));
    Step(2);
  }
  GameObject& Path(const std::string& path) {
    GameObject* object = engine.FindPath(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
};

TEST_F(FuelSceneTest, TheSecondLoadOfTheBuildingHasTheOnlyHudThatReacts) {
  LoadGame();
  const size_t listeners = FuelService::OnEmpty.Count();
  EXPECT_EQ(listeners, 3u) << "the HUD, its pulsing button and the enforcer";
  FuelService::ConsumeSeconds(160);  // 20 seconds left when the building is loaded again
  LoadGame();
  EXPECT_EQ(FindObjectsOfType<FuelHud>().size(), 1u);
  EXPECT_EQ(FuelService::OnEmpty.Count(), listeners) << "the first building's handlers are gone";
  EXPECT_EQ(FuelService::OnFuelChanged01.Count(), 3u);
  EXPECT_TRUE(Path("HUD/Fuel/WarnPanel").activeSelf()) << "a building entered low shows the warning at once";

  Time::SetTimeScale(20);
  Seconds(1.2f);  // 24 seconds of game time
  Time::SetTimeScale(1);
  ASSERT_TRUE(FuelService::IsEmpty());
  EXPECT_TRUE(Path("HUD/Fuel/EmptyPanel").activeSelf());
  EXPECT_FALSE(Path("HUD/Fuel/RefuelNow").activeSelf());
  EXPECT_EQ(FindWithTag("Player")->GetComponent<PlayerWalker>()->moveSpeedMult, 0.05f);
}

}  // namespace
}  // namespace hush
