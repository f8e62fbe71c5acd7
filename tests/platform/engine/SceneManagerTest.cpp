// Loading scenes: when it happens, what survives it.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneScript.h"
#include "platform/engine/Time.h"

namespace hush {
namespace {

class Marker : public SceneScript {
 public:
  // Counted on the class because the objects are gone by the time a test looks. It therefore
  // outlives each test, and the fixture sets it back to zero.
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    Marker::destroyed = 0;
    // A stand-in for the file loader: each scene holds one object named after it.
    engine.sceneManager().SetBuildList({"scenes/menu.json", "scenes/game.json", "scenes/loading.json"});
    // Ignores the path and makes the same object for any scene, so no scene files are needed.
    // Returning true reports the load as successful.
    engine.sceneManager().SetLoader([](const std::string&) {
      GameObject::Create("Loaded").AddComponent<Marker>();
      return true;
    });
  }
  Engine engine;
};

TEST_F(SceneManagerTest, LoadHappensAtTheEndOfTheFrame) {
  GameObject& old = GameObject::Create("Old");
  old.AddComponent<Marker>();
  Ref<GameObject> oldRef(&old);
  // The scene is asked for by the file's name without folder or extension. It is second in the
  // build list, so its build index is 1. The old scene's Marker gets its OnDestroy during the same
  // frame, which is the one destruction counted.
  ASSERT_TRUE(SceneManager::Get().LoadScene("game"));
  EXPECT_TRUE(oldRef) << "nothing changes before the frame ends";
  engine.Frame(0.01f);
  EXPECT_FALSE(oldRef);
  EXPECT_EQ(Marker::destroyed, 1);
  EXPECT_EQ(engine.activeScene().name(), "game");
  EXPECT_EQ(engine.activeScene().buildIndex(), 1);
  EXPECT_NE(engine.FindPath("Loaded"), nullptr);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveLoads) {
  GameObject& keeper = GameObject::Create("Dispatcher");
  DontDestroyOnLoad(keeper);
  // Two loads in a row, this time by build index. The kept object is moved to the engine's
  // persistent scene, so replacing the active scene twice leaves it at the same address.
  SceneManager::Get().LoadScene(0);
  engine.Frame(0.01f);
  SceneManager::Get().LoadScene(1);
  engine.Frame(0.01f);
  EXPECT_EQ(engine.FindPath("Dispatcher"), &keeper);
  EXPECT_EQ(keeper.scene(), &engine.persistentScene());
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressThenDone) {
  auto op = SceneManager::Get().LoadSceneAsync("menu");
  ASSERT_TRUE(op);
  std::vector<float> progress;
  // Progress is read before each frame, so the number of samples equals the number of frames the
  // load took: ASYNC_LOAD_FRAMES and one more. The limit of 10 keeps a load that never finishes
  // from hanging the test.
  for (int i = 0; i < 10 && !op->IsDone(); ++i) {
    progress.push_back(op->Progress());
    engine.Frame(0.01f);
  }
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(engine.activeScene().name(), "menu");
  EXPECT_EQ(progress.size(), static_cast<size_t>(SceneManager::ASYNC_LOAD_FRAMES + 1));
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST_F(SceneManagerTest, HeldActivationWaitsAtNinetyPercent) {
  auto op = SceneManager::Get().LoadSceneAsync("menu");
  op->allowSceneActivation = false;
  // Half a second is far more frames than the load needs, so what holds it back is the flag alone.
  // Once the flag is set again, a single frame completes the load.
  engine.Run(0.5f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  op->allowSceneActivation = true;
  engine.Frame(0.01f);
  EXPECT_TRUE(op->IsDone());
}

TEST_F(SceneManagerTest, UnknownSceneIsRefused) {
  EXPECT_FALSE(SceneManager::Get().LoadScene("credits"));
  // The build list has three scenes, so 7 is out of range. The immediate calls answer with false
  // and the asynchronous one with a null operation, which a caller must check before using it.
  EXPECT_FALSE(SceneManager::Get().LoadScene(7));
  EXPECT_EQ(SceneManager::Get().LoadSceneAsync("credits"), nullptr);
}

TEST_F(SceneManagerTest, TimeSinceLevelLoadRestartsWithEachLoad) {
  engine.Run(1.0f);
  SceneManager::Get().LoadScene("game");
  // The load takes effect as this frame ends and the clock restarts there. The second that ran
  // before is forgotten, and only the 0.5 s that follows counts.
  engine.Frame(1.0f / 60);
  engine.Run(0.5f);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5f, 1e-3);
}

}  // namespace
}  // namespace hush

namespace hush {
namespace {

// An end screen stops time for good: only the next scene lets a time scale count again.
TEST_F(SceneManagerTest, AnEndedGameKeepsTimeStoppedUntilTheNextLoad) {
  Time::EndGame();
  Time::SetTimeScale(1);  // a menu's resume behind the end screen
  EXPECT_EQ(Time::timeScale(), Time::PAUSED);
  EXPECT_TRUE(Time::ended());
  SceneManager::Get().LoadScene("menu");
  // LoadScene only asks for the load. The ended state is lifted when the frame carries it out, and
  // a time scale set after that is accepted again.
  engine.Frame(0.01f);
  EXPECT_FALSE(Time::ended());
  Time::SetTimeScale(1);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace hush
