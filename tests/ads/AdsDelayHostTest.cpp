// The main thread's mailbox: what any thread posts runs once, in order, on
// the main thread, within a frame; delays run in real time.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ads/AdsDelayHost.h"
#include "platform/engine/Time.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Every test gets a new simulated world, and the constructor boots the host before the body runs.
// Nothing queued runs until Step or Seconds lets frames pass, so a test can look at the state
// before and after a drain. The actions record into ran or into locals captured by reference,
// which the main thread reads once the frame is over. The stress suite reuses the same fixture,
// with real threads posting while the frames go on.
class AdsDelayHostTest : public SimWorld {
 protected:
  AdsDelayHostTest() {
    AdsDelayHost::Boot();
    host = AdsDelayHost::I();
  }
  AdsDelayHost* host = nullptr;
  std::vector<int> ran;
};

TEST_F(AdsDelayHostTest, BootMakesOneHostThatSurvivesSceneLoads) {
  ASSERT_NE(host, nullptr);
  // The constructor has booted the host already, so this second call must find that one and leave
  // it in place.
  AdsDelayHost::Boot();
  EXPECT_EQ(AdsDelayHost::I(), host);
  EXPECT_EQ(FindObjectsOfType<AdsDelayHost>().size(), 1u);
  EXPECT_EQ(host->gameObject().scene(), &engine.persistentScene());
}

TEST_F(AdsDelayHostTest, AnActionFromAnotherThreadRunsOnTheMainThreadInTheNextFrame) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  std::thread poster([&] { host->Post([&] { ranOn = std::this_thread::get_id(); }); });
  // Joining before the first check makes reading ranOn free of a race, and the still empty id
  // proves the poster's thread did not run the action.
  poster.join();
  EXPECT_EQ(ranOn, std::thread::id{}) << "posting runs nothing by itself";
  Step();
  EXPECT_EQ(ranOn, mainThread);
}

TEST_F(AdsDelayHostTest, AThrowingActionIsLoggedAndTheRestStillRunInTheSameDrain) {
  host->Post([&] { ran.push_back(1); });
  host->Post([] { throw std::runtime_error("boom"); });
  // An int is no std::exception, so a handler for that type alone would let it escape the drain.
  // Each throw leaves one warning, hence the count of two below.
  host->Post([] { throw 42; });
  host->Post([&] { ran.push_back(2); });
  Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "boom"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AdsDelayHostTest, AnActionPostedByAnActionRunsInTheSameDrain) {
  host->Post([&] {
    ran.push_back(1);
    // The inner action joins the tail, behind the one that pushes 2 and was queued already, which
    // gives 1, 2, 3 and not 1, 3, 2.
    host->Post([&] { ran.push_back(3); });
  });
  host->Post([&] { ran.push_back(2); });
  Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(AdsDelayHostTest, AnEmptyActionIsDropped) {
  host->Post(nullptr);
  host->InvokeLater(0, nullptr);
  Step(3);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AdsDelayHostTest, ZeroDelayRunsOneFrameAfterTheDrainThatStartsIt) {
  // Recording the frame number pins the exact frame, and stepping three frames afterwards would
  // expose a second run.
  host->InvokeLater(0, [&] { ran.push_back(static_cast<int>(Time::frameCount())); });
  Step();
  const int drainFrame = static_cast<int>(Time::frameCount());
  EXPECT_TRUE(ran.empty());
  Step(3);
  EXPECT_EQ(ran, (std::vector<int>{drainFrame + 1}));
}

TEST_F(AdsDelayHostTest, ADelayRunsInRealTimeWhileTheGameIsStopped) {
  // A zero scale freezes the game clock, so a wait counted in scaled time would never end. The
  // last check confirms that the clock stood still.
  Time::SetTimeScale(0);
  host->InvokeLater(1, [&] { ran.push_back(1); });
  Step();  // the drain starts the wait
  // The two waits bracket the one second delay: 0.9 is short of it, 1.1 in total is past it.
  Seconds(0.9f);
  EXPECT_TRUE(ran.empty());
  Seconds(0.2f);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_FLOAT_EQ(Time::time(), 0);
}

TEST_F(AdsDelayHostTest, APendingDelaySurvivesASceneLoad) {
  host->InvokeLater(0.5f, [&] { ran.push_back(1); });
  Step();
  engine.ReplaceActiveScene("next", 1);
  Seconds(0.6f);
  EXPECT_EQ(ran, (std::vector<int>{1}));
}

// Producers post numbered actions while the main thread keeps draining frame
// by frame; every action must run exactly once and each producer's in order.
class AdsDelayHostStress : public AdsDelayHostTest, public ::testing::WithParamInterface<int> {};

TEST_P(AdsDelayHostStress, EveryActionRunsOnceAndEachProducersOrderIsKept) {
  constexpr int PER_PRODUCER = 100000;
  const int producers = GetParam();
  // Plain ints are enough for next and outOfOrder, because only the posted actions change them and
  // those run on the main thread. The counter done is atomic since the producers write it.
  std::vector<int> next(producers, 0);
  int outOfOrder = 0;
  std::atomic<int> done{0};
  std::vector<std::thread> threads;
  for (int p = 0; p < producers; ++p)
    threads.emplace_back([&, p] {
      for (int i = 0; i < PER_PRODUCER; ++i)
        host->Post([&, p, i] {
          // next[p] holds the number expected from producer p. Setting it to i + 1 counts a gap
          // once: if 6 follows 4, that is one error and 7 is expected next.
          if (next[p] != i) ++outOfOrder;
          next[p] = i + 1;
        });
      done.fetch_add(1);
    });
  while (done.load() < producers) Step();
  for (std::thread& t : threads) t.join();
  // Posts made after the last drain in the loop may still be queued. Each producer raises done
  // after its final post, so this one step takes them all.
  Step();
  EXPECT_EQ(outOfOrder, 0);
  for (int p = 0; p < producers; ++p) EXPECT_EQ(next[p], PER_PRODUCER) << "producer " << p;
}

INSTANTIATE_TEST_SUITE_P(Producers, AdsDelayHostStress, ::testing::Values(1, 2, 8));

}  // namespace
}  // namespace hush
