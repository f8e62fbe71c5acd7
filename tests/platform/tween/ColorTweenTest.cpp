// Colour sequences as the splash logo and the screen fader play them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/ColorTween.h"
#include "platform/tween/Tween.h"

namespace hush {
namespace {

// Quarter-second frames: every key time below falls exactly on a frame.
constexpr float FPS = 4;

// White with no alpha, so a fade to white changes alpha alone and the colour channels stay at 1.
const Color CLEAR_WHITE = Color::white().WithAlpha(0);

// Records in seen each colour the sequence sets. A key's time is the length of the step leading to
// it, not a point on the timeline, so these keys last 0 + 1 + 1 + 0.5 = 2.5 s.
class ColorTweenTest : public ::testing::Test {
 protected:
  // Fade in over 1 s, hold 1 s, fade to red over 0.5 s.
  const std::vector<ColorKey> keys{{CLEAR_WHITE, 0}, {Color::white(), 1}, {Color::white(), 1}, {Color::red(), 0.5f}};

  Engine engine;
  std::vector<Color> seen;
  ColorTween::Setter Setter() {
    return [this](Color c) { seen.push_back(c); };
  }
};

TEST_F(ColorTweenTest, KeysFollowOneAnotherAtTheirTimes) {
  const TweenHandle handle = ColorTween::Sequence(Setter(), keys);
  struct Expect {
    float at;
    Color color;
  };
  // 1.75 s lies within the hold. 2.25 s is halfway through the last step, from 2 s to 2.5 s, where
  // green and blue have dropped to 0.5.
  const Expect timeline[] = {{0.5f, Color::white().WithAlpha(0.5f)},
                             {1.0f, Color::white()},
                             {1.75f, Color::white()},
                             {2.25f, Color{1, 0.5f, 0.5f, 1}},
                             {2.5f, Color::red()}};
  float now = 0;
  for (const Expect& e : timeline) {
    // The table holds times from the start, so only the difference is run: from 1.0 s to 1.75 s
    // that is 0.75 s, or three frames.
    engine.Run(e.at - now, FPS);
    now = e.at;
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), e.color) << "at " << e.at << " s";
  }
  EXPECT_FALSE(Tween::IsRunning(handle)) << "finished with the last key";
  // Once finished, the setter must not be called again, not even with the same final colour.
  const size_t count = seen.size();
  engine.Run(1, FPS);
  EXPECT_EQ(seen.size(), count);
}

TEST_F(ColorTweenTest, EachKeyEasesItsOwnStep) {
  ColorTween::Sequence(Setter(), {{Color::black(), 0}, {Color::white(), 1, EaseType::QuartIn}});
  engine.Run(0.5f, FPS);
  EXPECT_FLOAT_EQ(seen.back().r, Ease(EaseType::QuartIn, 0.5f));
  // 0.5 to the fourth power is 0.0625; the literal checks the curve itself, not just agreement
  // with Ease.
  EXPECT_FLOAT_EQ(seen.back().r, 0.0625f);
}

TEST_F(ColorTweenTest, FirstKeyWithTimeHoldsItsColourFirst) {
  // The first key has no colour before it to blend from, so its 0.5 s is spent on black. Half a
  // second into the following 1 s step gives the middle grey.
  ColorTween::Sequence(Setter(), {{Color::black(), 0.5f}, {Color::white(), 1}});
  engine.Run(0.5f, FPS);
  EXPECT_EQ(seen.back(), Color::black());
  engine.Run(0.5f, FPS);
  EXPECT_EQ(seen.back(), Color::gray());
}

TEST_F(ColorTweenTest, LoopingSequenceStartsOverAndRunsUntilCancelled) {
  const TweenHandle handle = ColorTween::Sequence(Setter(), keys, /*loop=*/true);
  // One pass takes 2.5 s. The extra 0.5 s is half of the fade-in, because the first key takes no
  // time of its own.
  engine.Run(2.5f + 0.5f, FPS);
  EXPECT_EQ(seen.back(), Color::white().WithAlpha(0.5f)) << "half a second into the second pass";
  // Ten seconds are four more whole passes, and the sequence must still be running.
  engine.Run(10, FPS);
  EXPECT_TRUE(Tween::IsRunning(handle));
  Tween::Cancel(handle);
  const size_t count = seen.size();
  engine.Run(1, FPS);
  EXPECT_EQ(seen.size(), count);
}

TEST_F(ColorTweenTest, RealTimeSequenceIgnoresThePause) {
  ColorTween::Sequence(Setter(), keys, false, /*realTime=*/true);
  Time::SetTimeScale(Time::PAUSED);
  engine.Run(2.5f, FPS);
  EXPECT_EQ(seen.back(), Color::red());
}

TEST_F(ColorTweenTest, SequenceOwnedByAnObjectStopsWhenItDies) {
  GameObject& logo = GameObject::Create("Logo");
  ColorTween::Sequence(logo, Setter(), keys);
  engine.Run(0.5f, FPS);
  Destroy(logo);  // dies at the end of the next frame, and is already done for
  const size_t count = seen.size();
  // Together with the first 0.5 s this reaches 2.5 s, when a surviving sequence would have arrived
  // at red.
  engine.Run(2, FPS);
  EXPECT_EQ(seen.size(), count);
  EXPECT_NE(seen.back(), Color::red());
}

}  // namespace
}  // namespace hush
