/*
 * Polls the hub's noise counters until all sources are eliminated, then stops the ambience
 * emitters once. The _asleep flag is never cleared here, so later changes in the counters have no
 * effect.
 */
#include "building/SleepingBuilding.h"

#include "core/GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"

namespace hush {

// The count moves by many roads; the hub's totals say when it is done.
void SleepingBuilding::Update() {
  if (_asleep) return;
  const GameController* hub = GameController::Instance.Get();
  // A total of 0 does not count as done, since 0 >= 0 would otherwise pass.
  if (hub && hub->allNoiseSourcesCount > 0 && hub->eliminatedNoiseSourcesCount >= hub->allNoiseSourcesCount)
    FallAsleep();
}

void SleepingBuilding::FallAsleep() {
  _asleep = true;
  for (const Ref<GameObject>& root : ambience)
    if (GameObject* object = root.Get())
      for (AudioSource* source : object->GetComponentsInChildren<AudioSource>(true)) source->Stop();
}

HUSH_REGISTER(SleepingBuilding) {
  type.Base<SceneScript>();
  type.Field("ambience", &SleepingBuilding::ambience);
  type.Property("asleep", &SleepingBuilding::asleep);
}

}  // namespace hush
