// Moving between scenes: the loading scene, the splash and the screen fader.
#include <gtest/gtest.h>

#include <bit>

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/SceneLoader.h"
#include "shell/ScreenFader.h"
#include "shell/SplatchScreen.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Each scene holds one object named after it; the loading scene holds the loader.
class SceneFlowTest : public SimWorld {
 protected:
  // Replaces scene files with a loader that creates one object named after the file's stem and
  // notes each load in order. No JSON is read, so the paths need not exist. The order of the build
  // list fixes the indices: splash 0, menu 1, game 2, loading 3.
  SceneFlowTest() {
    SceneManager& scenes = engine.sceneManager();
    scenes.SetBuildList({"scenes/splash.json", "scenes/menu.json", "scenes/game.json", "scenes/loading.json"});
    scenes.SetLoader([this](const std::string& path) {
      const std::string name = std::filesystem::path(path).stem().string();
      GameObject& root = GameObject::Create(name);
      if (name == "loading") root.AddComponent<SceneLoader>();
      loaded.push_back(name);
      return true;
    });
  }

  std::string Active() { return engine.activeScene().name(); }
  // Frames until the active scene is `name` (at most a second's worth).
  bool StepUntil(const std::string& name) {
    for (int i = 0; i < 60 && Active() != name; ++i) Step();
    return Active() == name;
  }

  std::vector<std::string> loaded;
};

TEST_F(SceneFlowTest, AButtonOnAFrozenEndScreenOpensTheNextSceneRunning) {
  Time::SetTimeScale(Time::PAUSED);
  SceneLoader::LoadScene("menu");
  ASSERT_TRUE(StepUntil("menu"));
  // The target isn't opened directly: the loading scene comes first, and its SceneLoader goes on
  // to the menu.
  EXPECT_EQ(loaded, (std::vector<std::string>{"loading", "menu"}));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // The target is static and outlives the scene change, so it must be cleared. Otherwise the next
  // loading scene would find an old one.
  EXPECT_EQ(SceneLoader::buildIndex, -1);
  EXPECT_TRUE(SceneLoader::sceneName.empty());
}

TEST_F(SceneFlowTest, TheIndexWinsOverTheName) {
  // A leftover name competes with index 2, which is the game scene in the build list.
  SceneLoader::sceneName = "menu";
  SceneLoader::LoadScene(2);
  ASSERT_TRUE(StepUntil("game"));
  EXPECT_EQ(loaded.back(), "game");
}

TEST_F(SceneFlowTest, TheLoadingSceneWithoutATargetStaysAndShowsProgressWhileLoading) {
  // Opens the loading scene through the SceneManager, so no target is set, and half a second of
  // frames must not lead anywhere.
  SceneManager::Get().LoadScene("loading");
  Step(30);
  EXPECT_EQ(Active(), "loading");
  EXPECT_EQ(loaded, (std::vector<std::string>{"loading"}));

  SceneLoader::LoadScene("game");
  // Stops as soon as the second loading scene is in, before the game scene has opened, so that
  // progress can be seen part-way.
  for (int i = 0; i < 10 && loaded.size() < 2; ++i) Step();
  ASSERT_EQ(loaded.size(), 2u) << "a second loading scene";
  // Looked up only now, because the loader of the first loading scene went away with that scene.
  SceneLoader* loader = FindObjectOfType<SceneLoader>();
  ASSERT_NE(loader, nullptr);
  Text& label = loader->gameObject().AddComponent<Text>();
  loader->progressText = &label;
  Step();
  EXPECT_GT(loader->progress(), 0.0f);
  EXPECT_LT(loader->progress(), 1.0f);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the number open.
  EXPECT_EQ(label.text.rfind("LOADING ", 0), 0u) << label.text;
  EXPECT_TRUE(StepUntil("game"));
}

TEST_F(SceneFlowTest, TheSplashFadesTheLogoAndOpensTheMenuAfterItsThreeTimes) {
  Time::SetTimeScale(0.5f);
  GameObject& logo = Make("Logo");
  MeshRenderer& renderer = logo.AddComponent<MeshRenderer>();
  // Three different colour values, so a fade that touched more than alpha would show in the green
  // check below.
  renderer.material().color = {0.2f, 0.4f, 0.6f, 1};
  SplatchScreen& splash = Make<SplatchScreen>("Splash");
  splash._Logo = &logo;
  splash._FadeInTime = 0.5f;
  splash._WaitingTime = 1;
  splash._FadeOutTime = 0.5f;
  splash._nextScene = "menu";
  // Creating the splash resets the time scale at once; no frame has run yet.
  EXPECT_EQ(Time::timeScale(), 1.0f);
  Step();
  EXPECT_NEAR(renderer.material().color.a, 0, 0.05f);
  EXPECT_FLOAT_EQ(renderer.material().color.g, 0.4f);
  // The splash lasts 0.5 + 1 + 0.5 = 2 s. One frame plus 1 s falls in the hold, a further 0.9 s
  // ends just short of the total, and the last 0.15 s passes it.
  Seconds(1.0f);
  EXPECT_NEAR(renderer.material().color.a, 1, 1e-3f) << "held";
  Seconds(0.9f);
  EXPECT_NE(Active(), "menu");
  Seconds(0.15f);
  EXPECT_EQ(Active(), "menu");
}

TEST(ScreenFaderBlend, StepsTowardsTheTargetTruncated) {
  EXPECT_EQ(ScreenFader::Blend(0, 255, 0.5f), 127);
  // The step is truncated, not the result: half of -255 is -127.5, cut to -127, and 255 - 127 =
  // 128. Truncating the result would give 127.
  EXPECT_EQ(ScreenFader::Blend(255, 0, 0.5f), 128);
  EXPECT_EQ(ScreenFader::Blend(10, 200, 1), 200);
  EXPECT_EQ(ScreenFader::Blend(10, 200, 0), 10);
}

TEST_F(SceneFlowTest, AFaderEnteredLateJumpsToItsColoursThenOpensItsScene) {
  Seconds(1);  // later than 1 / 1.5 s after the start
  GameObject& object = Make("Fader");
  Image& image = object.AddComponent<Image>();
  ScreenFader& fader = object.AddComponent<ScreenFader>();
  fader.nextLevelName = "menu";
  Step();
  EXPECT_FLOAT_EQ(image.color.a, 1) << "shown at once";
  // 4.9 s and then 5.1 s bracket the default display time. StepUntil afterwards leaves up to a
  // second for the fade-out and the scene change.
  Seconds(4.9f);
  EXPECT_TRUE(fader.up) << "shown for the default five seconds";
  Seconds(0.2f);
  EXPECT_FALSE(fader.up);
  EXPECT_TRUE(StepUntil("menu"));
}

TEST_F(SceneFlowTest, AFaderWithoutASceneFadesOutAndStays) {
  GameObject& object = Make("Fader");
  // The fader is tested with a Text here and with an Image above; it has to drive the colour of
  // either.
  Text& text = object.AddComponent<Text>();
  ScreenFader& fader = object.AddComponent<ScreenFader>();
  // Checked before any frame, so the fader must hide its graphic as soon as it is added.
  EXPECT_FLOAT_EQ(text.color.a, 0);
  fader.ShowLogo();
  Seconds(2);
  EXPECT_FLOAT_EQ(text.color.a, 0);
  EXPECT_NE(Active(), "menu");
}

}  // namespace
}  // namespace hush
