#pragma once
// CarFuelTicker: drains the fuel in game time for as long as the scene is
// played. Only one ticker drains at a time, the first to be enabled; when it
// goes, another takes over on its next frame. The active ticker sets the
// service draining on every frame, so a pause of the drain made elsewhere
// (a station) lasts only until then.
#include "platform/engine/SceneScript.h"

namespace hush {

class CarFuelTicker : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // --- operations --------------------------------------------------------------
  void TryBecomeActive();

  // --- queries (the fuel service's, for the runner's dumps and the inspector) -------
  bool IsActive() const { return _active == this; }
  float Fuel01() const;
  float SecondsLeft() const;
  bool IsEmpty() const;
  float AutoRefillSecondsLeft() const;

  // The ticker that drains; none at start. Process-wide, like the service.
  static inline Ref<CarFuelTicker> _active;
};

}  // namespace hush
