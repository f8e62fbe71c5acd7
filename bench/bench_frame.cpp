// One engine frame of a busy scene: 1,000 objects with a trivial Update and
// 200 trigger volumes crossed by 5 moving colliders. Reports the cost of a
// script update next to a plain loop of virtual calls over the same objects,
// and the heap allocations of a steady-state frame.
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "support/AllocationCounter.h"
#include "support/BenchMain.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace hush {
namespace {

class Spinner : public SceneScript {
 public:
  void Update() override { angle += Time::deltaTime(); }
  float angle = 0;
};

class Mover : public SceneScript {
 public:
  void Update() override {
    phase += Time::deltaTime();
    transform().SetPosition({std::sin(phase + offset) * 40.0f, 0, offset * 4});
  }
  float phase = 0, offset = 0;
};

struct BusyScene {
  static constexpr int SCRIPTS = 1000;
  BusyScene() {
    for (int i = 0; i < SCRIPTS; ++i) GameObject::Create("S" + std::to_string(i)).AddComponent<Spinner>();
    for (int i = 0; i < 200; ++i) {
      GameObject& zone = GameObject::Create("Zone" + std::to_string(i));
      zone.transform().SetPosition({static_cast<float>(i % 20) * 4 - 40, 0, static_cast<float>(i / 20) * 4});
      BoxCollider& box = zone.AddComponent<BoxCollider>();
      box.isTrigger = true;
      box.size = {2, 2, 2};
    }
    for (int i = 0; i < 5; ++i) {
      GameObject& mover = GameObject::Create("Mover" + std::to_string(i));
      mover.AddComponent<SphereCollider>();
      mover.AddComponent<Mover>().offset = static_cast<float>(i * 2);
    }
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60);  // warm up caches and pools
  }
  Engine engine;
};

void BM_Frame(benchmark::State& state) {
  BusyScene scene;
  long frames = 0;
  const long before = AllocationCount();
  for (auto _ : state) {
    scene.engine.Frame(1.0f / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / frames;
}
BENCHMARK(BM_Frame);

// Update passes only: the engine's script loop against a bare virtual loop.
void BM_ScriptUpdates(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < BusyScene::SCRIPTS; ++i) GameObject::Create("S").AddComponent<Spinner>();
  engine.Frame(0);  // Start
  const long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    engine.Frame(0);  // zero delta: no physics step, only the script passes
    ++frames;
  }
  const long allocations = AllocationCount() - before;
  state.counters["ns_per_update"] = benchmark::Counter(static_cast<double>(frames) * BusyScene::SCRIPTS,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_ScriptUpdates);

void BM_PlainVirtualLoop(benchmark::State& state) {
  Engine engine;
  std::vector<SceneScript*> scripts;
  for (int i = 0; i < BusyScene::SCRIPTS; ++i) scripts.push_back(&GameObject::Create("S").AddComponent<Spinner>());
  long frames = 0;
  for (auto _ : state) {
    for (SceneScript* s : scripts) s->Update();
    for (SceneScript* s : scripts) s->LateUpdate();
    benchmark::ClobberMemory();
    ++frames;
  }
  state.counters["ns_per_update"] = benchmark::Counter(static_cast<double>(frames) * BusyScene::SCRIPTS,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualLoop);

}  // namespace
}  // namespace hush

HUSH_BENCHMARK_MAIN()
