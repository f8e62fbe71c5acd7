#include "scoring/ComboUIController.h"

#include <string>

#include "platform/engine/Registry.h"
#include "scoring/HatredMeter.h"
#include "scoring/ScoreService.h"
#include "scoring/UIPopup.h"

namespace hush {

void ComboUIController::OnEnable() {
  if (ScoreService* score = _score.Get()) {
    _scoreToken = score->OnScoreAdded.Add([this](int32_t points) { OnScoreAdded(points); });
    _subscribedScore = _score;
  }
  if (HatredMeter* hatred = _hatred.Get()) {
    _hatredToken = hatred->OnChanged.Add([this](float value) { OnHatredChanged(value); });
    _subscribedHatred = _hatred;
  }
}

// What we subscribed to may already be gone (its scene is unloading).
void ComboUIController::OnDisable() {
  if (ScoreService* score = _subscribedScore.Get()) score->OnScoreAdded.Remove(_scoreToken);
  if (HatredMeter* hatred = _subscribedHatred.Get()) hatred->OnChanged.Remove(_hatredToken);
  _subscribedScore.Reset();
  _subscribedHatred.Reset();
}

void ComboUIController::OnScoreAdded(int32_t) {
  const HatredMeter* hatred = _hatred.Get();
  _comboCount = hatred && hatred->Value() > 0 ? _comboCount + 1 : 1;
  if (UIPopup* popup = _comboPopup.Get(); popup && _comboCount >= 2)
    popup->Show(" Combo X" + std::to_string(_comboCount));
}

void ComboUIController::OnHatredChanged(float value) {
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
