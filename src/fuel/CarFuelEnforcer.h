#pragma once
// CarFuelEnforcer: follows the fuel's empty state for a limp mode of the
// player's motor. The game slows an empty player through the fuel HUD, so its
// reactions are deliberately empty; its fields are kept for the designers.
#include "platform/engine/Event.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class CarFuelEnforcer : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;

  // --- operations --------------------------------------------------------------
  void HandleEmpty() {}
  void HandleFuelChanged(float /*f01*/) {}
  void ApplyState(bool /*empty*/) {}

  // --- scene-set fields ----------------------------------------------------------
  // "Мотор/контроллер, который надо вырубать"
  float limpMaxSpeedKmh = 10;
  bool enforceEveryFrameWhenEmpty = true;

 private:
  [[maybe_unused]] bool _isEmptyApplied = false;
  [[maybe_unused]] float _baselineMaxSpeed = 0;
  Subscription<> _onEmpty;
  Subscription<float> _onFuelChanged;
};

}  // namespace hush
