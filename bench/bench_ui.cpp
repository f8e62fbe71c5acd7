// The HUD's per-frame UI work: a canvas of 200 laid-out elements (panels,
// icons, labels, buttons) three levels deep. Measures the draw list the
// desktop renderer asks for every frame, a hit test, and a frame with a finger
// dragging the look area, and reports heap allocations per draw-list build
// (steady state should make none once the lists have grown).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <vector>

#include "support/AllocationCounter.h"
#include "support/BenchMain.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchLookArea.h"
#include "platform/ui/UISystem.h"

namespace hush {
namespace {

RectTransform& Element(Transform& parent, Vector2 position, Vector2 size) {
  GameObject& o = GameObject::Create("E", &parent);
  RectTransform& rt = o.AddComponent<RectTransform>();
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return rt;
}

// 20 panels, each with an icon, a label, a button with its own label, and 5 pips.
void BuildHud() {
  GameObject& root = GameObject::Create("Hud");
  root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>();
  GameObject& look = GameObject::Create("Look", &root.transform());
  look.AddComponent<TouchLookArea>();
  for (int p = 0; p < 20; ++p) {
    RectTransform& panel = Element(root.transform(), {-600.0f + 60 * p, 0}, {50, 300});
    panel.gameObject().AddComponent<Image>();
    Element(panel.transform(), {0, 120}, {40, 40}).gameObject().AddComponent<Image>();
    Element(panel.transform(), {0, 80}, {40, 20}).gameObject().AddComponent<Text>().SetText("label");
    RectTransform& button = Element(panel.transform(), {0, 0}, {40, 40});
    button.gameObject().AddComponent<Image>();
    button.gameObject().AddComponent<Button>();
    Element(button.transform(), {}, {30, 20}).gameObject().AddComponent<Text>().SetText("OK");
    for (int i = 0; i < 5; ++i)
      Element(panel.transform(), {0, -40.0f - 20 * i}, {10, 10}).gameObject().AddComponent<Image>();
  }
}

void BM_CollectDrawItems(benchmark::State& state) {
  Engine engine;
  BuildHud();
  std::vector<UIDrawItem> items;
  UISystem::CollectDrawItems(items);  // grow the lists once
  const long before = AllocationCount();
  for (auto _ : state) {
    UISystem::CollectDrawItems(items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["items"] = static_cast<double>(items.size());
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CollectDrawItems);

void BM_RaycastAll(benchmark::State& state) {
  Engine engine;
  BuildHud();
  for (auto _ : state) benchmark::DoNotOptimize(UISystem::RaycastAll({640, 360}));
}
BENCHMARK(BM_RaycastAll);

void BM_FrameWithLookDrag(benchmark::State& state) {
  Engine engine;
  BuildHud();
  Input::PointerDown(1, {1270, 700});
  engine.Frame(1.0f / 60);
  float x = 1270;
  for (auto _ : state) {
    x = x > 1200 ? x - 1 : 1270;
    Input::PointerMove(1, {x, 700});
    engine.Frame(1.0f / 60);
  }
}
BENCHMARK(BM_FrameWithLookDrag);

}  // namespace
}  // namespace hush

HUSH_BENCHMARK_MAIN()
