#pragma once
// FuelStationZone: a filling station, a volume with a prompt panel and a
// progress bar that would refill the tank over fullRefuelSeconds while a
// slow visitor stays inside. Nothing recognises a visitor in this game (its
// trigger hooks are empty), so a station only hides its panel and bar; the
// refuel itself is kept ready for when one does.
#include "platform/engine/SceneScript.h"

namespace hush {

class Rigidbody;
class Slider;

class FuelStationZone : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Awake() override;
  void Update() override;

  // --- operations --------------------------------------------------------------
  // Starts the refuel when a visitor is inside, the tank is not full and none runs.
  void TryStartRefuel();
  void StopRefuel();

  // --- queries -------------------------------------------------------------------
  bool IsRefueling() const { return IsRoutineRunning(refuelCR); }

  // --- scene-set fields ----------------------------------------------------------
  bool requireLowSpeedToStart = true;
  float startSpeedKmh = 5;  // at least 0
  float fullRefuelSeconds = 6;  // "Сколько секунд занимает полная заправка от 0% до 100%."
  bool pauseDrainWhileRefueling = true;
  Ref<GameObject> promptPanel;
  Ref<Slider> localProgressBar;
  bool showSessionProgress = true;

 private:
  static constexpr float FULL = 0.9999f;

  Routine RefuelRoutine();
  bool VisitorTooFast() const;
  void ShowPrompt(bool shown);
  void EndRefuel();

  RoutineHandle refuelCR;
  bool carInside = false;
  Ref<Rigidbody> carRb;
  float sessionStartFuel01 = 0;
  float sessionTargetFuel01 = 1;
};

}  // namespace hush
