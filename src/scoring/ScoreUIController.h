#pragma once
// ScoreUIController: the score HUD. Shows the running total as "SCORE: <n>"
// and, for every addition, a popup " + <points>" that flies across the screen.
// Listens to the score service only; nobody calls it.
#include <cstdint>

#include "platform/engine/Event.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class ScoreService;
class Text;
class UIPopup;

class ScoreUIController : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<ScoreService> _score;
  Ref<Text> _overallScoreTxt;
  Ref<UIPopup> _scorePopup;

 private:
  void OnScoreAdded(int32_t points);
  void ShowTotal(int32_t total);

  Subscription<int32_t> _onScoreAdded;
  Subscription<int32_t> _onTotalChanged;
};

}  // namespace hush
