// The main-thread dispatcher's cost per posted action: one post and its run
// in the next drain, from the main thread itself and from 1 to 4 other threads
// posting while the main thread drains. Reported per action (items/s; the
// time of one iteration divided by its actions is the cost of one).
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ads/AdsDelayHost.h"
#include "platform/engine/Engine.h"

namespace hush {
namespace {

constexpr int BATCH = 1000;
constexpr int THREAD_BATCH = 100000;

void BM_PostThenDrain(benchmark::State& state) {
  Engine engine;
  AdsDelayHost::Boot();
  AdsDelayHost& host = *AdsDelayHost::I();
  int ran = 0;
  for (auto _ : state) {
    for (int i = 0; i < BATCH; ++i) host.Post([&ran] { ++ran; });
    host.Drain();
  }
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations() * BATCH);
}
BENCHMARK(BM_PostThenDrain);

// Other threads post THREAD_BATCH actions each (enough to hide starting the
// threads); the main thread drains until all ran.
void BM_PostFromThreads(benchmark::State& state) {
  const int producers = static_cast<int>(state.range(0));
  Engine engine;
  AdsDelayHost::Boot();
  AdsDelayHost& host = *AdsDelayHost::I();
  for (auto _ : state) {
    int ran = 0;
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p)
      threads.emplace_back([&] {
        for (int i = 0; i < THREAD_BATCH; ++i) host.Post([&ran] { ++ran; });
      });
    while (ran < producers * THREAD_BATCH) host.Drain();
    for (std::thread& t : threads) t.join();
  }
  state.SetItemsProcessed(state.iterations() * producers * THREAD_BATCH);
}
BENCHMARK(BM_PostFromThreads)->Arg(1)->Arg(2)->Arg(4)->UseRealTime();

}  // namespace
}  // namespace hush

BENCHMARK_MAIN();
