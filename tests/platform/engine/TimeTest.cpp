// Game time, the time scale and the pause value.
#include <bit>
#include <gtest/gtest.h>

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
  EXPECT_EQ(std::bit_cast<uint32_t>(Time::timeScale()), 1u);
  EXPECT_GT(Time::timeScale(), 0.0f);
  EXPECT_EQ(Time::timeScale(), 1.4e-45f);

  engine.Run(2.0f);
  EXPECT_EQ(counter.steps, 0);
  EXPECT_LT(Time::time(), 1e-30f);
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
  EXPECT_EQ(counter.steps, 75);
}

TEST(TimeTest, DeltaIsCappedAtAThirdOfASecond) {
  Engine engine;
  engine.Frame(2.0f);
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
  engine.Frame(0.05f);
  EXPECT_FLOAT_EQ(probe.seen, 0.02f);
}

}  // namespace
}  // namespace hush
