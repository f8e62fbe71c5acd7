#include "scoring/ScoreUIController.h"

#include <string>

#include "platform/engine/Registry.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreService.h"
#include "scoring/UIPopup.h"

namespace hush {

void ScoreUIController::OnEnable() {
  ScoreService* score = _score.Get();
  if (!score) return;
  _addedToken = score->OnScoreAdded.Add([this](int32_t points) { OnScoreAdded(points); });
  _totalToken = score->OnTotalChanged.Add([this](int32_t total) { ShowTotal(total); });
  _subscribed = _score;
}

// The service may already be gone (its scene is unloading).
void ScoreUIController::OnDisable() {
  if (ScoreService* score = _subscribed.Get()) {
    score->OnScoreAdded.Remove(_addedToken);
    score->OnTotalChanged.Remove(_totalToken);
  }
  _subscribed.Reset();
}

void ScoreUIController::Start() {
  if (ScoreService* score = _score.Get()) ShowTotal(score->Total());
}

void ScoreUIController::OnScoreAdded(int32_t points) {
  if (UIPopup* popup = _scorePopup.Get()) popup->Show(" + " + std::to_string(points));
}

void ScoreUIController::ShowTotal(int32_t total) {
  if (Text* label = _overallScoreTxt.Get()) label->SetText("SCORE: " + std::to_string(total));
}

HUSH_REGISTER(ScoreUIController) {
  type.Base<SceneScript>();
  type.Field("_score", &ScoreUIController::_score);
  type.Field("_overallScoreTxt", &ScoreUIController::_overallScoreTxt);
  type.Field("_scorePopup", &ScoreUIController::_scorePopup);
}

}  // namespace hush
