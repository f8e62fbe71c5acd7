#include "scoring/ScoreService.h"

#include <cmath>

#include "platform/engine/Registry.h"
#include "platform/kit/HealthComponent.h"
#include "scoring/HatredMeter.h"
#include "scoring/HighScoreStore.h"

namespace hush {

void ScoreService::OnEnable() {
  _onAnyDied = Subscription<HealthComponent&>(HealthComponent::onAnyDied,
                                              [this](HealthComponent& dead) { OnKitCharacterDied(dead); });
}

void ScoreService::OnDisable() { _onAnyDied.Reset(); }

// Single precision on purpose: the players' scores have always been computed
// this way, and at inexact meter values (0.7) it decides the last point.
int32_t ScoreService::Compute(ScoreType type) const {
  const HatredMeter* hatred = _hatred.Get();
  const float multiplier = hatred ? hatred->Value() + 0.5f : 0.5f;
  const float product = static_cast<float>(_rules.Base(type)) * multiplier;
  return static_cast<int32_t>(std::ceil(product));
}

int32_t ScoreService::Add(ScoreType type) {
  const int32_t points = Compute(type);  // with the meter from before this success
  OnScoreAdded.Invoke(points);
  _total += points;
  OnTotalChanged.Invoke(_total);
  HighScoreStore::TrySet(_total);
  if (HatredMeter* hatred = _hatred.Get()) hatred->Bump();
  return points;
}

void ScoreService::OnKitCharacterDied(HealthComponent& dead) {
  Add(dead.WasUsedSuperHit() ? ScoreType::Superhit : _defaultType);
}

HUSH_REGISTER(ScoreService) {
  type.Base<SceneScript>();
  type.Field("_rules", &ScoreService::_rules);
  type.Field("_hatred", &ScoreService::_hatred);
  type.Field("_defaultType", &ScoreService::_defaultType);
  type.Property("Total", &ScoreService::Total);
  type.Op("Add", &ScoreService::Add);
}

}  // namespace hush
