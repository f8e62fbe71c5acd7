/*
 * Connects the score service's two events to the HUD: points go to the popup, totals to the label.
 * OnEnable makes the subscriptions and OnDisable drops them, while Start fills the label once.
 * Each reference is checked at use, so a HUD without a popup or label still runs the rest.
 */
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
  _onScoreAdded = Subscription<int32_t>(score->OnScoreAdded, [this](int32_t points) { OnScoreAdded(points); });
  _onTotalChanged = Subscription<int32_t>(score->OnTotalChanged, [this](int32_t total) { ShowTotal(total); });
}

// The service may already be gone (its scene is unloading); the subscriptions know.
void ScoreUIController::OnDisable() {
  _onScoreAdded.Reset();
  _onTotalChanged.Reset();
}

// The total event fires only on an addition, so without this the label would keep its scene text
// until the first points.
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
