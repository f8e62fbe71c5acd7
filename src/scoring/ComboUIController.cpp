/*
 * Turns score and meter events into a combo count and its popup. Both subscriptions last from
 * enable to disable, and the count carries over in between.
 */
#include "scoring/ComboUIController.h"

#include <string>

#include "platform/engine/Registry.h"
#include "scoring/HatredMeter.h"
#include "scoring/ScoreService.h"
#include "scoring/UIPopup.h"

namespace hush {

void ComboUIController::OnEnable() {
  if (ScoreService* score = _score.Get())
    _onScoreAdded = Subscription<int32_t>(score->OnScoreAdded, [this](int32_t points) { OnScoreAdded(points); });
  if (HatredMeter* hatred = _hatred.Get())
    _onHatredChanged = Subscription<float>(hatred->OnChanged, [this](float value) { OnHatredChanged(value); });
}

// What we subscribed to may already be gone (its scene is unloading); the
// subscriptions know.
void ComboUIController::OnDisable() {
  _onScoreAdded.Reset();
  _onHatredChanged.Reset();
}

void ComboUIController::OnScoreAdded(int32_t) {
  const HatredMeter* hatred = _hatred.Get();
  // A success on an empty meter gives 1 and no popup; the next, with the meter at 0.4, gives 2 and
  // shows " Combo X2". Without a meter the count stays at 1.
  _comboCount = hatred && hatred->Value() > 0 ? _comboCount + 1 : 1;
  if (UIPopup* popup = _comboPopup.Get(); popup && _comboCount >= 2)
    popup->Show(" Combo X" + std::to_string(_comboCount));
}

void ComboUIController::OnHatredChanged(float value) {
  // Refills and partial drains pass through without effect; this keeps ComboCount correct between
  // successes.
  if (value <= 0) _comboCount = 1;
}

HUSH_REGISTER(ComboUIController) {
  type.Base<SceneScript>();
  type.Field("_score", &ComboUIController::_score);
  type.Field("_hatred", &ComboUIController::_hatred);
  type.Field("_comboPopup", &ComboUIController::_comboPopup);
  type.Property("ComboCount", &ComboUIController::ComboCount);
}

}  // namespace hush
