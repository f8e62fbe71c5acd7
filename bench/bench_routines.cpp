// The routine scheduler with many routines waiting (a building's worth of
// timers): asking whether one runs (IsRoutineRunning, a parent finding its
// child) should cost the same with 10 or 10,000 others waiting, since the
// ids are indexed.
#include <benchmark/benchmark.h>

#include <vector>

#include "support/BenchMain.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"

namespace hush {
namespace {

Routine WaitLong() { co_await WaitForSeconds(1000); }

struct Waiting {
  explicit Waiting(int count) {
    for (int i = 0; i < count; ++i) handles.push_back(engine.routines().Start(WaitLong(), nullptr));
  }
  Engine engine;
  std::vector<RoutineHandle> handles;
};

void BM_IsRunning(benchmark::State& state) {
  Waiting waiting(static_cast<int>(state.range(0)));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(waiting.engine.routines().IsRunning(waiting.handles[i]));
    i = (i + 7919) % waiting.handles.size();
  }
}
BENCHMARK(BM_IsRunning)->Arg(10)->Arg(1000)->Arg(10000);

}  // namespace
}  // namespace hush

HUSH_BENCHMARK_MAIN()
