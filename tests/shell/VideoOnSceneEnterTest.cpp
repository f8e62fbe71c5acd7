// The intro clip on entering a scene: the rotation across visits and runs.
#include <gtest/gtest.h>

#include "platform/services/PrefStore.h"
#include "platform/video/VideoPlayer.h"
#include "shell/VideoOnSceneEnter.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Each visit builds its own objects, so the one thing that carries over from visit to visit is the
// index in PrefStore. The tests read the clip names that Enter returns and the number left under
// the "VideoOnSceneEnter_" key, which points to the next clip rather than the one just played.
class VideoOnSceneEnterTest : public SimWorld {
 protected:
  // One visit: a fresh player and component, as a scene load makes them. The clip it chose.
  std::string Enter(bool resetOnStart = false, int clips = 3) {
    GameObject& object = Make("Intro");
    VideoPlayer& player = object.AddComponent<VideoPlayer>();
    object.SetActive(false);  // scene-set fields arrive before the object wakes
    VideoOnSceneEnter& intro = object.AddComponent<VideoOnSceneEnter>();
    for (int i = 0; i < clips; ++i) intro.videoClips.push_back("video/intro_" + std::to_string(i) + ".webm");
    intro.prefsKeyOverride = "game";
    intro.resetOnStart = resetOnStart;
    object.SetActive(true);
    Step();
    // Copied out, because the player reference must not be used once the object is destroyed.
    const std::string chosen = player.clip;
    EXPECT_TRUE(player.isLooping);
    EXPECT_TRUE(player.isPlaying()) << chosen;
    Destroy(object);
    Step();
    return chosen;
  }
};

TEST_F(VideoOnSceneEnterTest, EachVisitPlaysTheNextClipInTurn) {
  // A braced list is evaluated from left to right, so the four visits run in the order written.
  const std::vector<std::string> seen = {Enter(), Enter(), Enter(), Enter()};
  EXPECT_EQ(seen, (std::vector<std::string>{"video/intro_0.webm", "video/intro_1.webm", "video/intro_2.webm",
                                            "video/intro_0.webm"}));
  // With three clips the stored index goes 1, 2, 0, 1, so a fifth visit would play intro_1.
  EXPECT_EQ(PrefStore::Instance().GetInt("VideoOnSceneEnter_game", -1), 1);
}

TEST_F(VideoOnSceneEnterTest, AStoredIndexBeyondTheClipsPlaysTheLastAndWrapsToTheFirst) {
  // The last valid index is 2, so 7 is pulled down to it and the index stored afterwards wraps to
  // 0.
  PrefStore::Instance().SetInt("VideoOnSceneEnter_game", 7);
  EXPECT_EQ(Enter(), "video/intro_2.webm");
  EXPECT_EQ(PrefStore::Instance().GetInt("VideoOnSceneEnter_game", -1), 0);
  PrefStore::Instance().SetInt("VideoOnSceneEnter_game", -4);
  EXPECT_EQ(Enter(), "video/intro_0.webm");
}

TEST_F(VideoOnSceneEnterTest, ResetOnStartAlwaysPlaysTheFirst) {
  // Without the flag the second visit would move on to intro_1.
  EXPECT_EQ(Enter(true), "video/intro_0.webm");
  EXPECT_EQ(Enter(true), "video/intro_0.webm");
}

TEST_F(VideoOnSceneEnterTest, WithoutAPlayerOrClipsItSaysSoAndStaysStill) {
  GameObject& bare = Make("NoPlayer");
  // The clips are set while the object sleeps, so the missing player is all it can complain about.
  bare.SetActive(false);
  bare.AddComponent<VideoOnSceneEnter>().videoClips = {"video/intro_0.webm"};
  bare.SetActive(true);
  GameObject& empty = Make("NoClips");
  empty.AddComponent<VideoPlayer>();
  VideoOnSceneEnter& none = empty.AddComponent<VideoOnSceneEnter>();
  Step();
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_FALSE(none.enabled());
  // Neither object overrides its key, so a saved index would have appeared under the scene's name.
  EXPECT_FALSE(PrefStore::Instance().HasKey("VideoOnSceneEnter_" + engine.activeScene().name()));
}

TEST_F(VideoOnSceneEnterTest, TheKeyIsTheSceneNameUnlessOverriddenAndCanBeReset) {
  VideoOnSceneEnter& intro = Make<VideoOnSceneEnter>("Intro");
  EXPECT_EQ(intro.PrefsKey(), "VideoOnSceneEnter_" + engine.activeScene().name());
  // The override is set after the component woke and still takes effect, so the key is worked out
  // when it is needed.
  intro.prefsKeyOverride = "menu";
  PrefStore::Instance().SetInt("VideoOnSceneEnter_menu", 2);
  intro.ResetSavedIndex();
  EXPECT_EQ(PrefStore::Instance().GetInt("VideoOnSceneEnter_menu", -1), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[VideoOnSceneEnter] Индекс сброшен для ключа VideoOnSceneEnter_menu"));
}

}  // namespace
}  // namespace hush
