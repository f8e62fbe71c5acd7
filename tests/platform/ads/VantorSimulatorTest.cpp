// The simulated advertising SDK: answers on its own thread at the times the
// engine's real-time clock says, the advertisement page, faults, detaching.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/VantorSimulator.h"

namespace hush {
namespace {

// Writes down every call as "name placement detail", with the thread it came on.
class Listener : public IVantorInitializationListener, public IVantorLoadListener, public IVantorShowListener {
 public:
  // Each callback becomes one text line, so a whole sequence of answers, order included, compares
  // against one vector; the free-text message of the failure callbacks is left out of it.
  void OnInitializationComplete() override { Note("init"); }
  void OnInitializationFailed(VantorInitError e, const std::string&) override {
    Note(std::string("init-failed ") + ToString(e));
  }
  void OnVantorAdLoaded(const std::string& id) override { Note("loaded " + id); }
  void OnVantorFailedToLoad(const std::string& id, VantorLoadError e, const std::string&) override {
    Note("load-failed " + id + " " + ToString(e));
  }
  void OnVantorShowFailure(const std::string& id, VantorShowError e, const std::string&) override {
    Note("show-failed " + id + " " + ToString(e));
  }
  void OnVantorShowStart(const std::string& id) override { Note("start " + id); }
  void OnVantorShowClick(const std::string& id) override { Note("click " + id); }
  void OnVantorShowComplete(const std::string& id, VantorShowCompletionState s) override {
    Note("complete " + id + " " + ToString(s));
  }

  // Read by the tests straight after Until, so they count on AdvanceTo returning only once the
  // answers due by then are delivered.
  std::vector<std::string> calls;
  // Sticky: a single callback on the constructing thread leaves it true, whatever comes after.
  bool onMainThread = false;

 private:
  // Runs on whichever thread the simulator answers from, hence the lock around the list and the
  // flag.
  void Note(std::string call) {
    std::lock_guard lock(_mutex);
    calls.push_back(std::move(call));
    onMainThread = onMainThread || std::this_thread::get_id() == _main;
  }
  std::mutex _mutex;
  // Taken when the fixture is built, so it is the thread that runs the test body and drives the
  // clock.
  const std::thread::id _main = std::this_thread::get_id();
};

class VantorSimulatorTest : public ::testing::Test {
 protected:
  // Moves the clock on in frames, as the frame loop does.
  void Until(double t) {
    // The loop stops short of t and a last call lands on t itself, so a limit such as INIT_SECONDS
    // is met exactly and not overshot by part of a frame. The final assignment matters because the
    // loop can leave now beyond t.
    for (; now < t; now += 1.0 / 60) sdk.AdvanceTo(now);
    sdk.AdvanceTo(t);
    now = t;
  }
  // Loads "rewardedVideo" only; "video" stays unloaded, which the NOT_READY check relies on. The
  // calls so far are cleared, so later expectations list just the answers to Show.
  void Ready() {
    sdk.Initialize("hush-test", true, &listener);
    Until(now + 1);
    sdk.Load("rewardedVideo", &listener);
    Until(now + 2);
    listener.calls.clear();
  }

  VantorSimulator sdk;
  Listener listener;
  double now = 0;
};

TEST_F(VantorSimulatorTest, AnswersOnItsOwnThreadWhenTheRealTimeComes) {
  sdk.Initialize("hush-test", true, &listener);
  // 0.02 s early is a little more than one 1/60 s frame, so nothing may have come yet.
  Until(VantorSimulator::INIT_SECONDS - 0.02);
  EXPECT_TRUE(listener.calls.empty());
  EXPECT_FALSE(sdk.IsInitialized());
  Until(VantorSimulator::INIT_SECONDS);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"init"}));
  EXPECT_TRUE(sdk.IsInitialized());
  sdk.Load("video", &listener);
  sdk.Load("rewardedVideo", &listener);
  // Both loads were asked at the same clock time and fall due together; the expected list also
  // fixes that they answer in the order asked.
  Until(now + VantorSimulator::LOAD_SECONDS);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"init", "loaded video", "loaded rewardedVideo"}));
  EXPECT_FALSE(listener.onMainThread);
}

// SetViewer is not called here, so this covers the default. The page opens with the whole
// countdown left, and closes VIEWER_CLOSE_SECONDS after the countdown has run out.
TEST_F(VantorSimulatorTest, WithoutAViewerThePageClosesItselfAfterTheCountdown) {
  Ready();
  sdk.Show("rewardedVideo", &listener);
  Until(now + VantorSimulator::OPEN_SECONDS);
  ASSERT_TRUE(sdk.Page().visible);
  EXPECT_FLOAT_EQ(sdk.Page().secondsLeft, VantorSimulator::AD_SECONDS);
  Until(now + VantorSimulator::AD_SECONDS + VantorSimulator::VIEWER_CLOSE_SECONDS);
  EXPECT_FALSE(sdk.Page().visible);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"start rewardedVideo", "complete rewardedVideo COMPLETED"}));
}

// One moment for the viewer to close the page, with the completion line that must follow "start".
struct CloseCase {
  double after;  // seconds of the page on screen
  const char* call;
};

class VantorSimulatorPage : public VantorSimulatorTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(VantorSimulatorPage, TheViewersCloseCompletesOnlyAfterTheCountdown) {
  sdk.SetViewer(true);
  Ready();
  sdk.Show("rewardedVideo", &listener);
  Until(now + VantorSimulator::OPEN_SECONDS + GetParam().after);
  EXPECT_EQ(sdk.Page().canClose, GetParam().after >= VantorSimulator::AD_SECONDS);
  sdk.ClosePage();
  // ClosePage is followed by one frame of clock before the completion is looked for, since answers
  // are delivered as the clock moves.
  Until(now + 1.0 / 60);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"start rewardedVideo", GetParam().call}));
  // Another 30 s must add no second completion, such as one from the page closing by itself.
  Until(now + 30);
  EXPECT_EQ(listener.calls.size(), 2u) << "a viewer's page waits for its click";
}

// One close falls well inside the countdown and one 0.05 s after it, clear of rounding at the
// exact limit.
INSTANTIATE_TEST_SUITE_P(Close, VantorSimulatorPage,
                         ::testing::Values(CloseCase{1, "complete rewardedVideo SKIPPED"},
                                           CloseCase{VantorSimulator::AD_SECONDS + 0.05,
                                                     "complete rewardedVideo COMPLETED"}));

// Being ready is kept per placement: "rewardedVideo" is loaded, yet "video" is refused. The second
// Show of "rewardedVideo" comes while its page is up and adds no lines, so one start and one
// completion are expected for the two calls.
TEST_F(VantorSimulatorTest, AShowNeedsALoadAndAShowOnScreenAnswersForTheNext) {
  Ready();
  sdk.Show("video", &listener);
  Until(now + 1);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"show-failed video NOT_READY"}));
  listener.calls.clear();
  sdk.Show("rewardedVideo", &listener);
  Until(now + 1);
  sdk.Show("rewardedVideo", &listener);
  Until(now + 10);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"start rewardedVideo", "complete rewardedVideo COMPLETED"}));
}

struct FaultCase {
  const char* faults;
  std::vector<std::string> calls;  // after initialize, load and show
};

class VantorSimulatorFaults : public VantorSimulatorTest, public ::testing::WithParamInterface<FaultCase> {};

// The script goes on after a failure, so a row also shows what the fault does to later steps: with
// "init", the load and the show fail too, each with its own error. Faults are set before
// Initialize because that row needs them from the first call.
TEST_P(VantorSimulatorFaults, ProduceTheirFailure) {
  VantorFaults faults;
  std::string error;
  ASSERT_TRUE(VantorFaults::Parse(GetParam().faults, faults, error)) << error;
  sdk.SetFaults(faults);
  sdk.Initialize("hush-test", true, &listener);
  Until(1);
  sdk.Load("rewardedVideo", &listener);
  Until(3);
  sdk.Show("rewardedVideo", &listener);
  Until(10);
  EXPECT_EQ(listener.calls, GetParam().calls);
}

// "none" is the control row. With "slow" the load has not answered when Show comes at second 3, so
// the show is NOT_READY, and no "loaded" line has come by second 10 either.
INSTANTIATE_TEST_SUITE_P(
    Faults, VantorSimulatorFaults,
    ::testing::Values(
        FaultCase{"init",
                  {"init-failed INTERNAL_ERROR", "load-failed rewardedVideo INITIALIZE_FAILED",
                   "show-failed rewardedVideo NOT_INITIALIZED"}},
        FaultCase{"load", {"init", "load-failed rewardedVideo NO_FILL", "show-failed rewardedVideo NOT_READY"}},
        FaultCase{"show", {"init", "loaded rewardedVideo", "show-failed rewardedVideo VIDEO_PLAYER_ERROR"}},
        FaultCase{"skip", {"init", "loaded rewardedVideo", "start rewardedVideo", "complete rewardedVideo SKIPPED"}},
        FaultCase{"none", {"init", "loaded rewardedVideo", "start rewardedVideo", "complete rewardedVideo COMPLETED"}},
        FaultCase{"slow", {"init", "show-failed rewardedVideo NOT_READY"}}));

// The list starts with skip set, so an untouched result can be told from a reset one, and the good
// name before "boom" must not get through. A valid list replaces the old faults and does not add
// to them: skip is gone after "init,slow".
TEST(VantorFaultsTest, AnUnknownNameIsRefused) {
  VantorFaults faults{.skip = true};
  std::string error;
  EXPECT_FALSE(VantorFaults::Parse("init,boom", faults, error));
  EXPECT_NE(error.find("boom"), std::string::npos);
  EXPECT_EQ(faults, (VantorFaults{.skip = true})) << "a refused list changes nothing";
  EXPECT_TRUE(VantorFaults::Parse("init,slow", faults, error));
  EXPECT_EQ(faults, (VantorFaults{.init = true, .slow = true}));
}

TEST_F(VantorSimulatorTest, ADetachedListenerHearsNothingMore) {
  sdk.Initialize("hush-test", true, &listener);
  // Detached while the initialization answer is still pending, so that answer must be dropped too.
  sdk.Detach(&listener);
  Until(5);
  EXPECT_TRUE(listener.calls.empty());
}

TEST_F(VantorSimulatorTest, StopEndsTheThreadAndDropsWhatWasDue) {
  sdk.Initialize("hush-test", true, &listener);
  sdk.Stop();
  // The clock may still be moved after Stop: AdvanceTo has to return although no thread is left to
  // answer.
  Until(5);
  EXPECT_TRUE(listener.calls.empty());
  EXPECT_FALSE(sdk.IsInitialized());
}

}  // namespace
}  // namespace hush
