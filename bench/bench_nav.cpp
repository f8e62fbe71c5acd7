// The navigation mesh of the real building (run from the repository root so
// assets/ is found): how long Recast takes to make it from the static
// colliders, one path search across a flat, and an agent's step.
#include <benchmark/benchmark.h>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/SceneFile.h"
#include "support/BenchMain.h"

namespace hush {
namespace {

struct Building {
  Building() {
    const LoadResult result = SceneFile::Load("assets/scenes/game.json");
    if (!result.ok) {
      std::fprintf(stderr, "%s\n", result.error.c_str());
      std::abort();
    }
    engine.Frame(1.0f / 60);
  }
  NavSystem& nav() { return engine.System<NavSystem>(); }
  Engine engine;
};

void BM_BuildBuildingMesh(benchmark::State& state) {
  Building building;
  for (auto _ : state) {
    building.nav().Invalidate();
    benchmark::DoNotOptimize(building.nav().Mesh().polygonCount());
  }
  state.counters["polygons"] = building.nav().Mesh().polygonCount();
  state.counters["triangles"] = NavSystem::CollectStaticGeometry().count();
}
BENCHMARK(BM_BuildBuildingMesh)->Unit(benchmark::kMillisecond);

// Floor 2, flat 3: from its west end round the sofa to its east end.
void BM_PathAcrossAFlat(benchmark::State& state) {
  Building building;
  const NavMesh& mesh = building.nav().Mesh();
  std::vector<Vector3> corners;
  for (auto _ : state) benchmark::DoNotOptimize(mesh.FindPath({-14, 3.5f, -6}, {-2, 3.5f, -6}, corners));
  state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_PathAcrossAFlat)->Unit(benchmark::kMicrosecond);

// The whole building's frame with the dancer strolling (the mesh already made).
void BM_FrameWithTheDancer(benchmark::State& state) {
  Building building;
  for (int i = 0; i < 120; ++i) building.engine.Frame(1.0f / 60);
  for (auto _ : state) building.engine.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameWithTheDancer)->Unit(benchmark::kMicrosecond);

// The same frame with the dancer standing still: the difference is her walk.
void BM_FrameWithoutTheDancer(benchmark::State& state) {
  Building building;
  for (int i = 0; i < 120; ++i) building.engine.Frame(1.0f / 60);
  for (NavMeshAgent* agent : FindObjectsOfType<NavMeshAgent>()) agent->SetEnabled(false);
  for (auto _ : state) building.engine.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameWithoutTheDancer)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hush

HUSH_BENCHMARK_MAIN()
