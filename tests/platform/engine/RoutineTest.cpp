// When timed routines resume, and what stops them.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneScript.h"

namespace hush {
namespace {

class Host : public SceneScript {
 public:
  std::vector<std::string> marks;
  // Adds the frame number to the text, so a comparison checks the order and the frame together.
  // Before the first frame the number is 0, as in "begin@0".
  void Mark(const std::string& m) { marks.push_back(m + "@" + std::to_string(Time::frameCount())); }
  void Update() override {
    if (markUpdates) Mark("update");
  }
  void LateUpdate() override {
    if (markUpdates) Mark("late");
  }
  bool markUpdates = false;
};

class RoutineTest : public ::testing::Test {
 protected:
  Engine engine;
  Host& host = GameObject::Create("Host").AddComponent<Host>();
};

// The coroutine keeps a reference to the host, not a copy, so the host must still exist whenever
// it resumes.
Routine Seconds(Host& h, float s) {
  h.Mark("begin");
  co_await WaitForSeconds(s);
  h.Mark("end");
}

TEST_F(RoutineTest, StartRunsAtOnceUpToTheFirstWait) {
  host.StartRoutine(Seconds(host, 1));
  EXPECT_EQ(host.marks, std::vector<std::string>{"begin@0"});
}

TEST_F(RoutineTest, ScaledSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  // The lambdas in these tests take what they need as parameters. Parameters are kept in the
  // coroutine's own frame, while captures would live in the lambda object and be lost with it.
  auto realtime = [](Host& h) -> Routine {
    co_await WaitForSecondsRealtime(1);
    h.Mark("real");
  };
  Time::SetTimeScale(0.5f);
  host.StartRoutine(Seconds(host, 1));
  host.StartRoutine(realtime(host));
  // At half speed one scaled second takes two real ones. The real wait ends in frame 60 and the
  // scaled wait in frame 120. The first run has one extra frame, so the two runs make 121 frames
  // and reach past both.
  engine.Run(1.0f + 1.0f / 60, 60);
  EXPECT_EQ(host.marks.back(), "real@60");
  engine.Run(1.0f, 60);
  EXPECT_EQ(host.marks.back(), "end@120");
}

TEST_F(RoutineTest, NextFrameResumesAfterUpdateOfTheNextFrame) {
  host.markUpdates = true;
  engine.Frame(0.01f);  // Start
  host.marks.clear();
  auto body = [](Host& h) -> Routine {
    co_await NextFrame{};
    h.Mark("resumed");
    co_await WaitForEndOfFrame{};
    h.Mark("endOfFrame");
  };
  host.StartRoutine(body(host));
  engine.Frame(0.01f);
  // All four marks carry frame 2, so the list shows the order within a single frame: Update, the
  // routine resumed by NextFrame, LateUpdate, and then the end of the frame.
  EXPECT_EQ(host.marks, (std::vector<std::string>{"update@2", "resumed@2", "late@2", "endOfFrame@2"}));
}

TEST_F(RoutineTest, WaitForFixedUpdateResumesAfterThePhysicsStep) {
  auto body = [](Host& h) -> Routine {
    co_await WaitForFixedUpdate{};
    h.Mark("fixed");
  };
  host.StartRoutine(body(host));
  engine.Frame(0.01f);  // no physics step owed yet
  EXPECT_TRUE(host.marks.empty());
  // The two frames of 0.01 s together make up one fixed step of 0.02 s, so the step and the
  // routine's mark both fall in frame 2.
  engine.Frame(0.01f);
  EXPECT_EQ(host.marks, std::vector<std::string>{"fixed@2"});
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
  host.StartRoutine(Seconds(host, 0.1f));
  host.SetEnabled(false);
  engine.Run(0.2f);
  // The two marks are "begin" and "end". The second routine below adds just its "begin", which
  // makes three: switching the object back on does not revive it.
  EXPECT_EQ(host.marks.size(), 2u) << "a disabled script's routine runs on";

  host.SetEnabled(true);
  host.StartRoutine(Seconds(host, 0.1f));
  host.gameObject().SetActive(false);
  host.gameObject().SetActive(true);
  engine.Run(0.2f);
  EXPECT_EQ(host.marks.size(), 3u) << "deactivation ended it";
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
  host.StartRoutine(Seconds(host, 0.1f));
  Destroy(host.gameObject());
  engine.Run(0.2f);
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, StopRoutineFromInsideItselfIsSafe) {
  RoutineHandle handle;
  // The handle is taken by reference because it is assigned only after StartRoutine returns, and
  // by then the body has already run up to its first wait. Stopping before that wait would use a
  // handle that is still empty.
  auto body = [](Host& h, RoutineHandle& self) -> Routine {
    co_await NextFrame{};
    h.StopRoutine(self);
    h.Mark("after stop");  // runs until the next wait, then the frame is freed
    co_await NextFrame{};
    h.Mark("never");
  };
  handle = host.StartRoutine(body(host, handle));
  engine.Run(0.1f);
  EXPECT_EQ(host.marks, std::vector<std::string>{"after stop@1"});
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, StopAllRoutinesEndsPendingWaits) {
  host.StartRoutine(Seconds(host, 0.1f));
  host.StartRoutine(Seconds(host, 0.2f));
  host.StopAllRoutines();
  engine.Run(0.5f);
  // Both marks are "begin". The run of 0.5 s is longer than either wait, so a surviving routine
  // would have added its "end".
  EXPECT_EQ(host.marks.size(), 2u);
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItToFinish) {
  auto outer = [](Host& h) -> Routine {
    co_await Seconds(h, 0.5f);
    h.Mark("outer");
  };
  host.StartRoutine(outer(host));
  engine.Run(0.5f + 1.0f / 60);
  ASSERT_EQ(host.marks.size(), 3u);
  EXPECT_EQ(host.marks[1].substr(0, 4), "end@");
  EXPECT_EQ(host.marks[2].substr(0, 6), "outer@");
  // The text after "end@" and after "outer@" is the frame number, cut off at 4 and 6 characters.
  // Equal numbers mean no frame is lost between the inner routine's end and the outer one's next
  // line.
  EXPECT_EQ(host.marks[1].substr(4), host.marks[2].substr(6)) << "the parent goes on in the same frame";
}

// Lets a test decide when the operation is done, without any real work behind it.
class ManualOperation : public AsyncOperation {
 public:
  void Finish() { MarkDone(); }
};

TEST_F(RoutineTest, AwaitingAnOperationResumesOnceItIsDone) {
  auto op = std::make_shared<ManualOperation>();
  // The shared pointer is a parameter, so the waiting routine holds its own share of the
  // operation.
  auto body = [](Host& h, std::shared_ptr<ManualOperation> o) -> Routine {
    co_await o;
    h.Mark("done");
  };
  host.StartRoutine(body(host, op));
  engine.Run(0.1f);
  EXPECT_TRUE(host.marks.empty());
  op->Finish();
  engine.Frame(0.01f);
  EXPECT_EQ(host.marks.size(), 1u);
}

TEST_F(RoutineTest, RoutineOnAnInactiveObjectDoesNotStart) {
  host.gameObject().SetActive(false);
  // Refused before the first line of the body runs: the handle tests as false and not even "begin"
  // is marked.
  EXPECT_FALSE(host.StartRoutine(Seconds(host, 0.1f)));
  EXPECT_TRUE(host.marks.empty());
}

}  // namespace
}  // namespace hush
