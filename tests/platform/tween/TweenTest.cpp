// Value tweens as game scripts use them: the eased values they receive, the
// order of their callbacks, and what cancelling or losing the target does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneScript.h"
#include "platform/tween/Tween.h"
#include "support/TestTypes.h"

namespace hush {
namespace {

// One frame at the rate Run uses when none is given: Run(59 * FRAME) yields 59 updates below.
constexpr float FRAME = 1.0f / 60;

// A script that hears tween messages by name, as a scene-wired door would.
class TweenProbe : public SceneScript {
 public:
  // The handlers add to one shared list, so a test can check the order of start, updates and
  // completion as well as their number.
  void Began() { heard.push_back("start"); }
  void Moved(float value) {
    heard.push_back("update");
    values.push_back(value);
  }
  void Done() { heard.push_back("complete"); }

  std::vector<std::string> heard;
  std::vector<float> values;
};

// Ties each message name to its method. The strings must match those in NAMES, because a named
// callback is found by its string.
HUSH_TEST_REGISTER(TweenProbe) {
  type.Base<SceneScript>();
  type.Op("Began", &TweenProbe::Began);
  type.Op("Moved", &TweenProbe::Moved);
  type.Op("Done", &TweenProbe::Done);
}

const TweenCallbacks NAMES{.onStart = "Began", .onUpdate = "Moved", .onComplete = "Done"};

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : probe(GameObject::Create("Door").AddComponent<TweenProbe>()) {}

  // Collects what a function-style tween reports.
  struct Record {
    std::vector<float> values;
    int starts = 0;
    int completes = 0;
    // The functions capture this record by address, so it has to stay in place for as long as its
    // tween can still call them.
    TweenFunctions Functions() {
      return {[this] { ++starts; }, [this](float v) { values.push_back(v); }, [this] { ++completes; }};
    }
  };

  // Built before probe, whose initialiser creates a game object.
  Engine engine;
  TweenProbe& probe;
};

class EaseEndTest : public TweenTest, public ::testing::WithParamInterface<int> {};

// Odd endpoints on purpose: in float, 0.7 + (0.1 - 0.7) * 1 is not 0.1.
TEST_P(EaseEndTest, ReachesToExactlyOnTheFrameItsTimeIsUp) {
  const auto ease = static_cast<EaseType>(GetParam());
  Record r;
  Tween::Value(probe.gameObject(), 0.7f, 0.1f, 1.0f, ease, r.Functions());
  // 59 frames stop one short of the 1 s duration, so the 60th has to deliver both the last value
  // and the completion.
  engine.Run(59 * FRAME);
  EXPECT_EQ(r.completes, 0);
  EXPECT_EQ(r.values.size(), 59u);
  engine.Frame(FRAME);
  EXPECT_EQ(r.completes, 1);
  ASSERT_EQ(r.values.size(), 60u);
  // Compared for equality, not nearness: the last update must hand over the end value itself, not
  // the result of the interpolation.
  EXPECT_EQ(r.values.back(), 0.1f);
  EXPECT_EQ(r.starts, 1);
  engine.Run(0.5f);
  EXPECT_EQ(r.values.size(), 60u) << "nothing after completing";
}

// Range leaves out its upper bound, so the parameters run from 0 to EASE_TYPE_COUNT - 1 and are
// cast to EaseType in the test.
INSTANTIATE_TEST_SUITE_P(EveryEase, EaseEndTest, ::testing::Range(0, EASE_TYPE_COUNT));

TEST_F(TweenTest, NamedCallbacksArriveByMessageInOrder) {
  Tween::Value(probe.gameObject(), 0, 10, 0.25f, EaseType::Linear, NAMES);
  engine.Run(0.5f);
  ASSERT_GE(probe.heard.size(), 3u);
  EXPECT_EQ(probe.heard.front(), "start");
  EXPECT_EQ(probe.heard.back(), "complete");
  EXPECT_EQ(std::count(probe.heard.begin(), probe.heard.end(), "update"), 15) << "one per frame for 0.25 s";
  // One start, 15 updates (0.25 s at 60 frames per second) and one completion make 17.
  EXPECT_EQ(probe.heard.size(), 17u);
  EXPECT_TRUE(std::is_sorted(probe.values.begin(), probe.values.end()));
  // The first update already includes one frame of progress, 10 / 15 or about 0.667; the starting
  // value 0 is not reported.
  EXPECT_NEAR(probe.values.front(), 10.0f / 15, 1e-4f);
  EXPECT_EQ(probe.values.back(), 10);
}

TEST_F(TweenTest, EasedValuesFollowTheCurveBetweenTheEnds) {
  Record r;
  Tween::Value(probe.gameObject(), 0, 100, 1.0f, EaseType::CubicIn, r.Functions());
  engine.Run(0.5f);
  ASSERT_EQ(r.values.size(), 30u);
  // Halfway through, a cubic ease-in has covered 0.5 cubed, or 0.125 of the way, so the value is
  // about 12.5.
  EXPECT_NEAR(r.values.back(), 100 * Ease(EaseType::CubicIn, 0.5f), 1e-3f);
  EXPECT_LT(r.values.back(), 50) << "an ease-in lags behind the clock";
}

TEST_F(TweenTest, TwoTweensOnOneObjectRunIndependently) {
  Record fast, slow;
  Tween::Value(probe.gameObject(), 0, 1, 0.5f, EaseType::Linear, fast.Functions());
  const TweenHandle slowHandle = Tween::Value(probe.gameObject(), 10, 20, 1.0f, EaseType::Linear, slow.Functions());
  engine.Run(0.75f);
  EXPECT_EQ(fast.completes, 1);
  EXPECT_EQ(fast.values.back(), 1);
  EXPECT_EQ(slow.completes, 0);
  // The slow tween is three quarters done: 10 + 0.75 * 10 = 17.5. The fast one ended at 0.5 s
  // without disturbing it.
  EXPECT_NEAR(slow.values.back(), 17.5f, 1e-3f);
  EXPECT_TRUE(Tween::IsRunning(slowHandle));
  engine.Run(0.25f);
  EXPECT_EQ(slow.completes, 1);
  EXPECT_FALSE(Tween::IsRunning(slowHandle));
}

TEST_F(TweenTest, CancelledTweenIsSilentAndLeavesTheOthers) {
  Record cancelled, kept;
  const TweenHandle handle = Tween::Value(probe.gameObject(), 0, 1, 1.0f, EaseType::Linear, cancelled.Functions());
  Tween::Value(probe.gameObject(), 0, 1, 1.0f, EaseType::Linear, kept.Functions());
  engine.Run(0.25f);
  Tween::Cancel(handle);
  EXPECT_FALSE(Tween::IsRunning(handle));
  // Counted after the cancel, so a single late update would show in the comparison below.
  const size_t heard = cancelled.values.size();
  engine.Run(1.0f);
  EXPECT_EQ(cancelled.values.size(), heard);
  EXPECT_EQ(cancelled.completes, 0);
  EXPECT_EQ(kept.completes, 1);
  Tween::Cancel(handle);  // an old handle does nothing
}

TEST_F(TweenTest, CancelAllStopsEveryTweenOfThatObjectOnly) {
  GameObject& other = GameObject::Create("Other");
  Record a, b, c;
  Tween::Value(probe.gameObject(), 0, 1, 1.0f, EaseType::Linear, a.Functions());
  // With a 0.5 s delay this tween is still waiting when CancelAll comes at 0.25 s, so waiting
  // tweens have to be dropped too.
  Tween::Value(probe.gameObject(), 0, 1, 1.0f, EaseType::Linear, b.Functions(), {.delay = 0.5f});
  Tween::Value(other, 0, 1, 1.0f, EaseType::Linear, c.Functions());
  engine.Run(0.25f);
  Tween::CancelAll(probe.gameObject());
  engine.Run(2.0f);
  // Counts cannot go below zero, so a sum of zero means that each of the three is zero.
  EXPECT_EQ(a.completes + b.completes + b.starts, 0);
  EXPECT_EQ(c.completes, 1);
}

TEST_F(TweenTest, TweenCancelledFromItsOwnUpdateMakesNoFurtherCall) {
  Record r;
  // Declared ahead of the call because the update function captures it by reference. It is
  // assigned before the first update, which comes only when a frame runs.
  TweenHandle handle;
  int updates = 0;
  handle = Tween::Value(probe.gameObject(), 0, 1, 0.1f, EaseType::Linear,
                        TweenFunctions{.onUpdate =
                                           [&](float) {
                                             ++updates;
                                             Tween::Cancel(handle);
                                           },
                                       .onComplete = [&] { ++r.completes; }});
  engine.Run(0.5f);
  // Left alone, a 0.1 s tween would update about six times and then complete.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(r.completes, 0);
}

TEST_F(TweenTest, TweenOnADestroyedTargetStopsQuietly) {
  Tween::Value(probe.gameObject(), 0, 1, 1.0f, EaseType::Linear, NAMES);
  Record r;
  // The record outlives the destroyed object and could still be called, so its unchanged count
  // shows that the tween itself stopped.
  Tween::Value(probe.gameObject(), 0, 1, 1.0f, EaseType::Linear, r.Functions());
  engine.Run(0.25f);
  const size_t heard = r.values.size();
  Destroy(probe.gameObject());  // gone at the end of this frame
  engine.Run(1.0f);
  EXPECT_EQ(r.values.size(), heard);
  EXPECT_EQ(r.completes, 0);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheTimeline) {
  // The delay comes on top of the duration: the tween starts at 0.5 s and ends at 1 s. The checks
  // fall at 0.45 s, 0.55 s and 1.05 s.
  Tween::Value(probe.gameObject(), 0, 1, 0.5f, EaseType::Linear, NAMES, {.delay = 0.5f});
  engine.Run(0.45f);
  EXPECT_TRUE(probe.heard.empty());
  engine.Run(0.1f);
  ASSERT_FALSE(probe.heard.empty());
  EXPECT_EQ(probe.heard.front(), "start");
  // At 0.55 s only about 0.05 s of the 0.5 s has run, a value near 0.1. Had the delay counted as
  // progress, the tween would already be at its end.
  EXPECT_LT(probe.values.back(), 0.2f);
  engine.Run(0.5f);
  EXPECT_EQ(probe.heard.back(), "complete");
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndRealTimeOnesDoNot) {
  Record scaled, real;
  Tween::Value(probe.gameObject(), 0, 1, 1.0f, EaseType::Linear, scaled.Functions());
  Tween::Value(probe.gameObject(), 0, 1, 1.0f, EaseType::Linear, real.Functions(), {.realTime = true});
  Time::SetTimeScale(Time::PAUSED);
  engine.Run(1.0f);
  EXPECT_EQ(real.completes, 1);
  EXPECT_EQ(scaled.completes, 0);
  // Reading back() needs at least one value, so a paused tween still receives updates; they just
  // make no progress.
  EXPECT_LT(scaled.values.back(), 1e-6f);
  Time::SetTimeScale(2);
  // At double speed, half a second covers the whole 1 s duration.
  engine.Run(0.5f);
  EXPECT_EQ(scaled.completes, 1);
}

TEST_F(TweenTest, InactiveTargetHoldsItsTweenUntilActiveAgain) {
  Record r;
  Tween::Value(probe.gameObject(), 0, 1, 0.5f, EaseType::Linear, r.Functions());
  engine.Run(0.25f);
  const size_t heard = r.values.size();
  probe.gameObject().SetActive(false);
  // The inactive second is longer than the whole tween, yet does not count: 0.25 s before it and
  // 0.25 s after it make up the 0.5 s.
  engine.Run(1.0f);
  EXPECT_EQ(r.values.size(), heard);
  probe.gameObject().SetActive(true);
  engine.Run(0.25f);
  EXPECT_EQ(r.completes, 1);
}

TEST_F(TweenTest, ATweenStartedInACallbackBeginsOnTheNextFrame) {
  Record second;
  Tween::Value(probe.gameObject(), 0, 1, 0.1f, EaseType::Linear, TweenFunctions{.onComplete = [&] {
                 Tween::Value(probe.gameObject(), 1, 0, 0.1f, EaseType::Linear, second.Functions());
               }});
  // Six frames finish the 0.1 s tween, and its completion creates the second one within that same
  // frame. The second must not start until the next frame.
  engine.Run(6 * FRAME);
  EXPECT_EQ(second.starts, 0);
  engine.Frame(FRAME);
  EXPECT_EQ(second.starts, 1);
  engine.Run(0.2f);
  EXPECT_EQ(second.values.back(), 0);
  EXPECT_EQ(second.completes, 1);
}

TEST_F(TweenTest, TargetlessTweenRunsToItsEnd) {
  Record r;
  // This overload takes no game object, so the tween has no owner to follow.
  Tween::Value(5, 0, 0.5f, EaseType::QuartOut, r.Functions());
  engine.Run(0.5f);
  EXPECT_EQ(r.completes, 1);
  EXPECT_EQ(r.values.back(), 0);
}

}  // namespace
}  // namespace hush
