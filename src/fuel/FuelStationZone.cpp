/*
 * Fills the tank a little each frame while a visitor is inside and slow enough. Update polls for
 * that state and starts a single routine through TryStartRefuel; the routine tests the same
 * conditions again every frame, adds fuel through FuelService and moves the bar. Running to its
 * end or being stopped, a refuel finishes in EndRefuel, and the routine handle tells the other
 * methods whether one is under way.
 */
#include "fuel/FuelStationZone.h"

#include <algorithm>

#include "fuel/FuelService.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Slider.h"

namespace hush {

void FuelStationZone::Awake() { ShowPrompt(false); }

// Waits for the visitor to slow down before it starts.
void FuelStationZone::Update() {
  if (!carInside || IsRefueling()) return;
  if (VisitorTooFast()) return;
  TryStartRefuel();
}

void FuelStationZone::TryStartRefuel() {
  if (!carInside || FuelService::Fuel01() >= FULL || IsRefueling()) return;
  refuelCR = StartRoutine(RefuelRoutine());
}

void FuelStationZone::StopRefuel() {
  // A stopped routine never reaches its own last lines, so the ending is done here.
  if (refuelCR) StopRoutine(refuelCR);
  EndRefuel();
}

bool FuelStationZone::VisitorTooFast() const {
  const Rigidbody* rb = carRb.Get();
  // Metres per second to km/h: a limit of 5 is about 1.39 m/s. A visitor without a body counts as
  // slow.
  return requireLowSpeedToStart && rb && rb->velocity().Magnitude() * 3.6f > startSpeedKmh;
}

// The active drain ticker sets draining again every frame, so the tank also
// drains while it fills.
Routine FuelStationZone::RefuelRoutine() {
  ShowPrompt(true);
  if (Slider* bar = localProgressBar.Get()) bar->SetValue(0);
  sessionStartFuel01 = FuelService::Fuel01();
  sessionTargetFuel01 = 1;
  if (pauseDrainWhileRefueling) FuelService::SetDraining(false);
  // At 6 seconds a 0.02 s frame adds about 0.0033, and half a tank takes 3 seconds. The floor also
  // catches zero, negative and not-a-number settings.
  const float rate = 1 / (fullRefuelSeconds > 0.1f ? fullRefuelSeconds : 0.1f);
  while (carInside && FuelService::Fuel01() < FULL && !VisitorTooFast()) {
    FuelService::AddFuel01(rate * Time::deltaTime());
    const float level = FuelService::Fuel01();
    // The share of this session's own climb: from 0.4, a level of 0.7 shows 0.3 / 0.6 = 0.5.
    const float session = std::clamp(
        (level - sessionStartFuel01) / std::max(sessionTargetFuel01 - sessionStartFuel01, 0.0001f), 0.0f, 1.0f);
    if (Slider* bar = localProgressBar.Get()) bar->SetValue(showSessionProgress ? session : level);
    co_await NextFrame();
  }
  // The loop ends at 0.9999; this closes the gap to 1 and re-arms the warning and the empty event.
  if (FuelService::Fuel01() >= FULL) FuelService::RefuelFull();
  EndRefuel();
  refuelCR = {};
}

void FuelStationZone::EndRefuel() {
  if (pauseDrainWhileRefueling) FuelService::SetDraining(true);
  ShowPrompt(false);
}

void FuelStationZone::ShowPrompt(bool shown) {
  if (GameObject* panel = promptPanel.Get()) panel->SetActive(shown);
  if (Slider* bar = localProgressBar.Get()) bar->gameObject().SetActive(shown);
}

HUSH_REGISTER(FuelStationZone) {
  type.Base<SceneScript>();
  type.Field("requireLowSpeedToStart", &FuelStationZone::requireLowSpeedToStart);
  type.Field("startSpeedKmh", &FuelStationZone::startSpeedKmh);
  type.Field("fullRefuelSeconds", &FuelStationZone::fullRefuelSeconds);
  type.Field("pauseDrainWhileRefueling", &FuelStationZone::pauseDrainWhileRefueling);
  type.Field("promptPanel", &FuelStationZone::promptPanel);
  type.Field("localProgressBar", &FuelStationZone::localProgressBar);
  type.Field("showSessionProgress", &FuelStationZone::showSessionProgress);
  type.Op("TryStartRefuel", &FuelStationZone::TryStartRefuel);
  type.Op("StopRefuel", &FuelStationZone::StopRefuel);
  type.Property("IsRefueling", &FuelStationZone::IsRefueling);
}

}  // namespace hush
