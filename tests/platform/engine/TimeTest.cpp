// Game time, the time scale and the pause value.
#include <gtest/gtest.h>
#include <bit>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneScript.h"

namespace hush {
namespace {

class FixedCounter : public SceneScript {
 public:
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

TEST(TimeTest, PauseValueIsTheSmallestPositiveFloatAndFreezesTheWorld) {
  Engine engine;
  FixedCounter& counter = GameObject::Create("C").AddComponent<FixedCounter>();
  Time::SetTimeScale(Time::PAUSED);
  // The bit pattern 1 is the smallest positive float, about 1.4e-45. It is above zero, so a test
  // for a scale of exactly 0 does not see it, yet two seconds at this scale add practically
  // nothing to game time.
  EXPECT_EQ(std::bit_cast<uint32_t>(Time::timeScale()), 1u);
  EXPECT_GT(Time::timeScale(), 0.0f);
  EXPECT_EQ(Time::timeScale(), 1.4e-45f);

  engine.Run(2.0f);
  EXPECT_EQ(counter.steps, 0);
  EXPECT_LT(Time::time(), 1e-30f);
  // Real time ignores the scale: it advances by the full two seconds, in frames of a sixtieth.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-4);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60, 1e-6);
}

TEST(TimeTest, FixedStepsFollowScaledTime) {
  Engine engine;
  FixedCounter& counter = GameObject::Create("C").AddComponent<FixedCounter>();
  engine.Frame(0.0f);  // Start
  for (int i = 0; i < 50; ++i) engine.Frame(0.02f);
  EXPECT_EQ(counter.steps, 50);
  Time::SetTimeScale(0.5f);
  for (int i = 0; i < 50; ++i) engine.Frame(0.02f);
  // At full speed 50 frames of 0.02 s make 50 steps. At half speed the next 50 frames cover 0.5 s
  // of game time and add 25, which gives 75.
  EXPECT_EQ(counter.steps, 75);
}

// A caller setting 1e9 once froze the game: each frame owed millions of physics steps.
TEST(TimeTest, TimeScaleIsBoundedAndNaNStopsTime) {
  Engine engine;
  // NaN compares false with any number, so it needs a case of its own beside the two limits. The
  // pause value is in the table because rounding so small a scale to 0 would lose it.
  const struct {
    float set, expect;
  } cases[] = {{1e9f, Time::MAX_TIME_SCALE}, {-3, 0}, {std::nanf(""), 0}, {2.5f, 2.5f}, {Time::PAUSED, Time::PAUSED}};
  for (const auto& c : cases) {
    Time::SetTimeScale(c.set);
    EXPECT_EQ(Time::timeScale(), c.expect) << c.set;
  }
  Time::SetTimeScale(1);
}

TEST(TimeTest, AFrameRunsAtMostTheCappedPhysicsStepsAndDoesNotCarryTheRest) {
  Engine engine;
  FixedCounter& counter = GameObject::Create("C").AddComponent<FixedCounter>();
  engine.Frame(0.0f);
  Time::SetTimeScale(Time::MAX_TIME_SCALE);
  engine.Frame(1.0f);  // a third of a second at 100x owes 1,667 steps of 0.02 s
  EXPECT_EQ(counter.steps, Time::MAX_FIXED_STEPS);
  Time::SetTimeScale(1);
  engine.Frame(0.02f);
  // Exactly one more step, the one owed by this 0.02 s frame. The steps cut off by the cap are
  // dropped, otherwise this frame would hit the cap as well.
  EXPECT_EQ(counter.steps, Time::MAX_FIXED_STEPS + 1) << "the world fell behind instead of catching up";
}

TEST(TimeTest, DeltaIsCappedAtAThirdOfASecond) {
  Engine engine;
  engine.Frame(2.0f);
  // The cap applies to game time alone; the unscaled delta still reports the full two seconds.
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::MAX_DELTA);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
}

TEST(TimeTest, DeltaInsideAPhysicsStepIsTheFixedStep) {
  class Probe : public SceneScript {
   public:
    void FixedUpdate() override { seen = Time::deltaTime(); }
    float seen = 0;
  };
  Engine engine;
  Probe& probe = GameObject::Create("P").AddComponent<Probe>();
  engine.Frame(0.0f);
  // A frame of 0.05 s owes two steps of 0.02 s. FixedUpdate must see the length of the step, not
  // that of the frame around it.
  engine.Frame(0.05f);
  EXPECT_FLOAT_EQ(probe.seen, 0.02f);
}

}  // namespace
}  // namespace hush
