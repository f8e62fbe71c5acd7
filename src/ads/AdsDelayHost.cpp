#include "ads/AdsDelayHost.h"

#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/services/Log.h"

namespace hush {

void AdsDelayHost::Boot() {
  if (_i) return;
  GameObject& object = GameObject::Create("AdsDelayHost");
  DontDestroyOnLoad(object);
  _i = &object.AddComponent<AdsDelayHost>();
}

void AdsDelayHost::Update() { Drain(); }

void AdsDelayHost::OnDestroy() {
  if (_i.Get() == this) _i.Reset();
}

void AdsDelayHost::Post(Action action) {
  if (action) _queue->Push(std::move(action));
}

// The routine belongs to the host, which outlives every scene, so a pending
// delay survives scene loads. The posted step runs in this host's own drain.
void AdsDelayHost::InvokeLater(float seconds, Action action) {
  Post([this, seconds, action = std::move(action)]() mutable { StartRoutine(RunLater(seconds, std::move(action))); });
}

// Actions posted while draining (also by the actions) run in this same drain.
void AdsDelayHost::Drain() {
  Action action;
  while (_queue->TryPop(action)) {
    if (!action) continue;
    try {
      action();
    } catch (const std::exception& e) {
      Log::Warning(std::string("AdsDelayHost: a posted action failed: ") + e.what());
    } catch (...) {
      Log::Warning("AdsDelayHost: a posted action failed");
    }
  }
}

Routine AdsDelayHost::RunLater(float seconds, Action action) {
  if (seconds <= 0) {
    co_await NextFrame();
  } else {
    co_await WaitForSecondsRealtime(seconds);
  }
  if (action) action();
}

HUSH_REGISTER(AdsDelayHost) { type.Base<SceneScript>(); }

}  // namespace hush
