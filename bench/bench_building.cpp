// The real building (assets/scenes/game.json) simulated headless, as hush-sim
// runs it: standing idle once everything has settled, and the headless demo's
// scenario from load to its last step. Reports the real-time factor (simulated
// seconds per second of wall time), the time of a 60 Hz frame and the heap
// allocations per frame, Bullet's included (the engine routes Bullet's
// allocator through operator new).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/common/ScenarioPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticState.h"
#include "platform/scene/SceneFile.h"
#include "platform/services/Log.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Random.h"
#include "support/AllocationCounter.h"
#include "support/BenchMain.h"

namespace hush {
namespace {

constexpr float FPS = 60;
// HUSH_SOURCE_DIR in the environment measures another checkout's building.
const std::filesystem::path SOURCE = std::getenv("HUSH_SOURCE_DIR") ? std::getenv("HUSH_SOURCE_DIR") : HUSH_SOURCE_DIR;

// A fresh engine with the building loaded, the way hush-sim sets one up.
struct Building {
  Building() {
    StaticState::ResetAll();
    Log::SetStderr(false);
    Random::Seed(1);
    PrefStore::SetDataFolder(std::filesystem::temp_directory_path() / "hush-bench-building");
    Assets::SetRootOverride(SOURCE / "assets");
    engine = std::make_unique<Engine>();
    engine->System<AudioSystem>().SetBackend(std::make_unique<NullAudioBackend>());
    const std::string scene = (SOURCE / "assets/scenes/game.json").string();
    engine->sceneManager().SetBuildList({scene});
    SceneFile::InstallLoader();
    loaded = engine->sceneManager().LoadSceneImmediately(scene);
  }
  void Frames(long n) {
    for (long i = 0; i < n; ++i) engine->Frame(1.0f / FPS);
  }
  std::unique_ptr<Engine> engine;
  bool loaded = false;
};

// Wall time of the frames themselves, so loading and settling stay out of it.
class Stopwatch {
 public:
  void Start() { _from = std::chrono::steady_clock::now(); }
  void Stop() { _seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - _from).count(); }
  double seconds() const { return _seconds; }

 private:
  std::chrono::steady_clock::time_point _from;
  double _seconds = 0;
};

void Report(benchmark::State& state, long frames, double seconds, long allocations) {
  if (frames == 0 || seconds <= 0) return;
  state.counters["realtime_x"] = static_cast<double>(frames) / FPS / seconds;
  state.counters["us_per_frame"] = seconds * 1e6 / static_cast<double>(frames);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

// Nobody touches anything: doors stand, crates sleep, the soundscape plays.
void BM_BuildingIdle(benchmark::State& state) {
  Building building;
  if (!building.loaded) return state.SkipWithError("the building did not load");
  building.Frames(static_cast<long>(10 * FPS));  // settle: bodies fall asleep, pools and lists grow
  long frames = 0;
  Stopwatch watch;
  const long before = AllocationCount();
  watch.Start();
  for (auto _ : state) {
    building.engine->Frame(1.0f / FPS);
    ++frames;
  }
  watch.Stop();
  Report(state, frames, watch.seconds(), AllocationCount() - before);
}
BENCHMARK(BM_BuildingIdle)->Unit(benchmark::kMicrosecond);

// One iteration is the whole demo: kills, breaks, a lift ride and the walk to it.
void BM_BuildingDemo(benchmark::State& state) {
  long frames = 0, allocations = 0;
  Stopwatch watch;
  for (auto _ : state) {
    state.PauseTiming();
    auto building = std::make_unique<Building>();
    std::ostringstream sink;
    SimTrace trace(sink);
    SimActions actions(trace);
    ScenarioPlayer scenario(actions);
    std::string error;
    if (!building->loaded || !scenario.Load((SOURCE / "assets/scenes/game_demo.json").string(), error)) {
      state.SkipWithError("the demo did not load");
      return;
    }
    state.ResumeTiming();
    const long before = AllocationCount();
    watch.Start();
    scenario.RunDueSteps();
    for (long i = 0; i < static_cast<long>(60 * FPS) && !scenario.finished(); ++i, ++frames) {
      building->engine->Frame(1.0f / FPS);
      scenario.RunDueSteps();
    }
    watch.Stop();
    allocations += AllocationCount() - before;
    state.PauseTiming();
    building.reset();
    state.ResumeTiming();
  }
  Report(state, frames, watch.seconds(), allocations);
}
BENCHMARK(BM_BuildingDemo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hush

HUSH_BENCHMARK_MAIN()
