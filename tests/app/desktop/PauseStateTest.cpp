// Pausing for the menu stops game time and sound, and resuming gives back
// exactly what was there before.
#include <gtest/gtest.h>

#include "app/desktop/PauseState.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Time.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

using PauseStateTest = SimWorld;

TEST_F(PauseStateTest, PausingStopsGameTimeAndSound) {
  PauseState pause;
  pause.Pause();
  EXPECT_TRUE(pause.paused());
  EXPECT_EQ(Time::timeScale(), Time::PAUSED);
  EXPECT_TRUE(AudioListener::pause());
  const float before = Time::time();
  Step(30);
  EXPECT_NEAR(Time::time(), before, 1e-6f);
}

TEST_F(PauseStateTest, ResumingRestoresWhateverScaleAndSoundWereBefore) {
  const struct {
    float scale;
    bool soundPaused;
  } cases[] = {{1, false}, {0.5f, false}, {Time::PAUSED, true}};
  for (const auto& c : cases) {
    Time::SetTimeScale(c.scale);
    AudioListener::SetPause(c.soundPaused);
    PauseState pause;
    pause.Pause();
    pause.Pause();  // twice is still one pause
    pause.Resume();
    EXPECT_FALSE(pause.paused());
    EXPECT_EQ(Time::timeScale(), c.scale);
    EXPECT_EQ(AudioListener::pause(), c.soundPaused);
  }
  Time::SetTimeScale(1);
  AudioListener::SetPause(false);
}

TEST_F(PauseStateTest, ResumingWithoutPausingChangesNothing) {
  Time::SetTimeScale(0.75f);
  PauseState pause;
  pause.Resume();
  EXPECT_EQ(Time::timeScale(), 0.75f);
  Time::SetTimeScale(1);
}

}  // namespace
}  // namespace hush

namespace hush {
namespace {

// The bomb's countdown runs in real time and may end the game under the pause menu.
TEST_F(PauseStateTest, AGameThatEndedDuringThePauseStaysStoppedOnResume) {
  PauseState pause;
  pause.Pause();
  Time::EndGame();
  pause.Resume();
  EXPECT_EQ(Time::timeScale(), Time::PAUSED);
  const float before = Time::time();
  Step(30);
  EXPECT_NEAR(Time::time(), before, 1e-6f);
}

}  // namespace
}  // namespace hush
