// Physics in a building-sized level: 1,200 fixed boxes (floors, walls,
// furniture), 60 trigger zones, 40 loose crates and a walking player.
// Reports a physics step, a ray, and a character move, with the heap
// allocations each makes once the level has settled.
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <string>

#include "support/AllocationCounter.h"
#include "support/BenchMain.h"
#include "support/BenchScene.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace hush {
namespace {

struct Level {
  static constexpr int FLOORS = 5;
  Level() {
    for (int f = 0; f < FLOORS; ++f) {
      const float y = f * 3.0f;
      BenchBox("Floor" + std::to_string(f), {0, y - 0.1f, 0}, {40, 0.2f, 40});
      for (int i = 0; i < 240; ++i) {  // walls and furniture on a grid
        const float x = static_cast<float>(i % 16) * 2.5f - 19, z = static_cast<float>(i / 16) * 2.5f - 19;
        BenchBox("Thing", {x, y + 0.5f, z}, {0.8f, 1, 0.8f});
      }
      for (int i = 0; i < 12; ++i)
        BenchBox("Zone", {static_cast<float>(i) * 3 - 18, y + 1, 2.25f}, {1.5f, 2, 1.5f}, true);
      for (int i = 0; i < 8; ++i) {
        BoxCollider& crate = BenchBox("Crate", {static_cast<float>(i) * 4 - 16, y + 1.5f, 2.25f}, {0.4f, 0.4f, 0.4f});
        crate.gameObject().AddComponent<Rigidbody>();
      }
    }
    GameObject& player = GameObject::Create("Player");
    player.transform().SetPosition({0.0f, 0.1f, 2.25f});
    controller = &player.AddComponent<CharacterController>();
    controller->center = {0, 1, 0};
    for (int i = 0; i < 300; ++i) Walk();  // crates settle, pools warm up
  }
  // One frame: the player paces a corridor between the furniture rows.
  void Walk() {
    phase += 1.0f / 60;
    controller->Move({std::sin(phase) * 0.08f, -0.05f, 0});
    engine.Frame(1.0f / 60);
  }
  Engine engine;
  CharacterController* controller = nullptr;
  float phase = 0;
};

void BM_PhysicsStep(benchmark::State& state) {
  Level level;
  PhysicsWorld& world = level.engine.System<PhysicsWorld>();
  long steps = 0;
  const long before = AllocationCount();
  for (auto _ : state) {
    level.controller->Move({0.01f * (steps % 2 ? 1 : -1), -0.05f, 0});
    world.FixedStep(Time::fixedDeltaTime());
    ++steps;
  }
  state.counters["allocs_per_step"] = static_cast<double>(AllocationCount() - before) / steps;
}
BENCHMARK(BM_PhysicsStep);

void BM_Raycast(benchmark::State& state) {
  Level level;
  long rays = 0, hits = 0;
  const long before = AllocationCount();
  for (auto _ : state) {
    RaycastHit hit;
    const float a = static_cast<float>(rays % 360) * Mathf::Deg2Rad;
    hits += Physics::Raycast({0, 1.5f, 2.25f}, {std::cos(a), -0.1f, std::sin(a)}, hit, 30);
    ++rays;
  }
  state.counters["hit_rate"] = static_cast<double>(hits) / rays;
  state.counters["allocs_per_ray"] = static_cast<double>(AllocationCount() - before) / rays;
}
BENCHMARK(BM_Raycast);

void BM_CharacterMove(benchmark::State& state) {
  Level level;
  long moves = 0;
  const long before = AllocationCount();
  for (auto _ : state) {
    level.controller->Move({0.03f * (moves % 60 < 30 ? 1 : -1), -0.05f, 0});
    ++moves;
  }
  state.counters["allocs_per_move"] = static_cast<double>(AllocationCount() - before) / moves;
}
BENCHMARK(BM_CharacterMove);

}  // namespace
}  // namespace hush

HUSH_BENCHMARK_MAIN()
