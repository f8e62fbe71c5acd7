#pragma once
// ComboUIController: counts successes that follow each other while the hatred
// meter is still above empty, and shows " Combo X<n>" from the second one on.
// The count falls back to 1 when the meter runs dry.
#include <cstdint>

#include "platform/engine/Event.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class HatredMeter;
class ScoreService;
class UIPopup;

class ComboUIController : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;

  // --- queries -----------------------------------------------------------------
  int32_t ComboCount() const { return _comboCount; }

  // --- scene-set fields ----------------------------------------------------------
  Ref<ScoreService> _score;
  Ref<HatredMeter> _hatred;
  Ref<UIPopup> _comboPopup;

 private:
  // Runs inside the score's addition, before the meter is refilled.
  void OnScoreAdded(int32_t points);
  void OnHatredChanged(float value);

  int32_t _comboCount = 1;
  Subscription<int32_t> _onScoreAdded;
  Subscription<float> _onHatredChanged;
};

}  // namespace hush
