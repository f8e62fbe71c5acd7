// The fuel in the real building, loaded twice in one process as a replay
// would: the service and its events outlive the first scene, whose HUD,
// pulsing button and enforcer must leave nothing behind for the second.
#include "fuel/FuelCanPickup.h"
#include "fuel/FuelHud.h"
#include "fuel/FuelService.h"
#include "platform/input/InputSystem.h"
#include "platform/kit/PlayerWalker.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchLookArea.h"
#include "superhit/IRewardAds.h"
#include "support/SimProcess.h"
#include "support/SimWorld.h"
#include "weapons/PlayerWeapons.h"

namespace hush {
namespace {

// Grants every advertisement at once and counts the requests.
struct CountedAds : IRewardAds {
  void ShowRewardAd(OnComplete onComplete) override {
    ++requests;
    onComplete(true);
  }
  int requests = 0;
};

class FuelSceneTest : public SimWorld {
 protected:
  void LoadGame() {
    SceneFile::InstallLoader();
    ASSERT_TRUE(engine.sceneManager().LoadScene((SourceDir() / "assets/scenes/game.json").string()));
    Step(2);
  }
  // A finger (or the mouse in pointer mode) taps the middle of a HUD element.
  void Tap(const std::string& path) {
    const Vector2 centre = Path(path).GetComponent<RectTransform>()->ScreenRect().center();
    InputSystem::PointerDown(0, centre);
    Step(1);
    InputSystem::PointerUp(0, centre);
    Step(1);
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

// Anything that touches a can takes it, so nothing in the building may lie in
// one; and the empty tank's hidden controls are never the cake's.
TEST_F(FuelSceneTest, TheCansWaitUntouchedAndTheHiddenControlsAreTheFuelsOwn) {
  LoadGame();
  Seconds(3);
  const std::vector<FuelCanPickup*> cans = FindObjectsOfType<FuelCanPickup>();
  EXPECT_GE(cans.size(), 4u);
  for (const FuelCanPickup* can : cans) EXPECT_TRUE(can->IsAvailable()) << can->gameObject().name();

  const std::vector<FuelHud*> huds = FindObjectsOfType<FuelHud>();
  ASSERT_EQ(huds.size(), 1u);
  ASSERT_FALSE(huds[0]->buttonsToHide.empty());
  for (const Ref<GameObject>& control : huds[0]->buttonsToHide) {
    ASSERT_TRUE(control);
    for (const PlayerWeapons* weapons : FindObjectsOfType<PlayerWeapons>(true))
      for (const auto* list : {&weapons->actionButtons, &weapons->selectButtons})
        for (const Ref<GameObject>& cakes : *list)
          EXPECT_NE(cakes.Get(), control.Get()) << control->name() << " is hidden by both the fuel and the cake";
  }
}

// The desktop's touch overlay lies above the HUD and turns the view with any
// drag that starts on no other control; the fuel HUD's buttons still get theirs.
TEST_F(FuelSceneTest, TheRefuelButtonsTakeATapUnderTheTouchOverlay) {
  LoadGame();
  GameObject& overlay = Make("Overlay");
  overlay.AddComponent<Canvas>().sortingOrder = 50;
  overlay.AddComponent<TouchLookArea>();
  Tap("HUD/Fuel/RefuelNow");
  EXPECT_TRUE(Path("HUD/Fuel/NowPanel").activeSelf());
  Tap("HUD/Fuel/NowPanel/LaterButton");
  EXPECT_FALSE(Path("HUD/Fuel/NowPanel").activeSelf());
  FuelService::ConsumeSeconds(179.9f);
  Step(30);
  ASSERT_TRUE(Path("HUD/Fuel/EmptyPanel").activeSelf());
  auto ads = std::make_unique<CountedAds>();
  const CountedAds& asked = *ads;
  Path("HUD/Fuel").GetComponent<FuelHud>()->UseRewardAds(std::move(ads));
  Tap("HUD/Fuel/EmptyPanel/RefuelButton");
  EXPECT_EQ(asked.requests, 1);
  EXPECT_GT(FuelService::Fuel01(), 0.999f) << "full, less the frame since";
  EXPECT_FALSE(Path("HUD/Fuel/EmptyPanel").activeSelf());
}

}  // namespace
}  // namespace hush
