// How a frame's cost grows with what exists when little of it moves:
// N scripted objects (a trivial Update, a fixed box each) on a floor, T
// trigger zones either free in the air or sunk halfway into the floor (as the
// building's room zones are), and five colliders walking through the zones.
// Arguments: objects, triggers, sunk (0 or 1). Reports the time of a 60 Hz
// frame and its heap allocations (Bullet's included).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "support/AllocationCounter.h"
#include "support/BenchMain.h"
#include "support/BenchScene.h"

namespace hush {
namespace {

constexpr float FPS = 60;
constexpr int MOVERS = 5;

class Ticker : public SceneScript {
 public:
  void Update() override { ticks += Time::deltaTime(); }
  float ticks = 0;
};

// Paces a line through the zones.
class Pacer : public SceneScript {
 public:
  void Update() override {
    phase += Time::deltaTime();
    transform().SetPosition({std::sin(phase + lane) * 45.0f, height, lane * 9.0f - 45});
  }
  float phase = 0, lane = 0, height = 1;
};

// Counts what it hears, so deliveries cannot be skipped.
class ZoneScript : public SceneScript {
 public:
  void OnTriggerEnter(Collider&) override { ++heard; }
  void OnTriggerStay(Collider&) override { ++heard; }
  void OnTriggerExit(Collider&) override { ++heard; }
  long heard = 0;
};

// Spread `n` things over a 100 x 100 m square, row by row.
Vector3 Spot(int i, int n, float y) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  const float step = 100.0f / static_cast<float>(side);
  return {static_cast<float>(i % side) * step - 50, y, static_cast<float>(i / side) * step - 50};
}

struct Field {
  Field(int objects, int triggers, bool sunk) {
    BenchBox("Floor", {0, -0.5f, 0}, {120, 1, 120});
    for (int i = 0; i < objects; ++i) {
      BoxCollider& box = BenchBox("Thing" + std::to_string(i), Spot(i, objects, 0.25f), {0.3f, 0.5f, 0.3f});
      box.gameObject().AddComponent<Ticker>();
    }
    for (int i = 0; i < triggers; ++i) {
      // A sunk zone reaches half a metre into the floor; a free one floats above everything.
      BoxCollider& zone =
          BenchBox("Zone" + std::to_string(i), Spot(i, triggers, sunk ? 0.5f : 3.0f), {1.5f, 2, 1.5f}, true);
      zone.gameObject().AddComponent<ZoneScript>();
    }
    for (int i = 0; i < MOVERS; ++i) {
      GameObject& mover = GameObject::Create("Mover" + std::to_string(i));
      mover.AddComponent<SphereCollider>().radius = 0.4f;
      Pacer& pacer = mover.AddComponent<Pacer>();
      pacer.lane = static_cast<float>(i * 2);
      pacer.height = sunk ? 1.0f : 3.0f;  // through the zones either way
    }
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / FPS);
  }
  Engine engine;
};

void BM_Scaling(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
  long frames = 0;
  const long before = AllocationCount();
  for (auto _ : state) {
    field.engine.Frame(1.0f / FPS);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_Scaling)
    ->ArgNames({"objects", "triggers", "sunk"})
    ->ArgsProduct({{100, 1000, 10000}, {200, 2000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hush

HUSH_BENCHMARK_MAIN()
