/*
 * Drives the fuel service from one ticker at a time. A ticker claims _active if it is free, on
 * being enabled or in its Update; the holder turns draining on and passes on the frame's time, and
 * gives up the claim when disabled. The queries go straight to the service, so they do not depend
 * on which ticker is asked.
 */
#include "fuel/CarFuelTicker.h"

#include "fuel/FuelService.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"

namespace hush {

void CarFuelTicker::Awake() { FuelService::EnsureInit(); }

void CarFuelTicker::OnEnable() { TryBecomeActive(); }

// A ticker that has been destroyed reads as none.
void CarFuelTicker::TryBecomeActive() {
  // A live holder is not displaced, so calling this again changes nothing.
  if (!_active) _active.Reset(this);
}

// A ticker that takes over now drains from its next frame on.
void CarFuelTicker::Update() {
  if (_active == this) {
    FuelService::SetDraining(true);
    FuelService::Tick(Time::deltaTime());
  } else if (!_active) {
    TryBecomeActive();
  }
}

void CarFuelTicker::OnDisable() {
  if (_active == this) _active.Reset();
  // Runs for a ticker that was not active too; the active one turns draining back on in its next
  // Update.
  FuelService::SetDraining(false);
}

float CarFuelTicker::Fuel01() const { return FuelService::Fuel01(); }
float CarFuelTicker::SecondsLeft() const { return FuelService::SecondsLeft(); }
bool CarFuelTicker::IsEmpty() const { return FuelService::IsEmpty(); }
float CarFuelTicker::AutoRefillSecondsLeft() const { return FuelService::AutoRefillSecondsLeft(); }

HUSH_STATIC_RESET(CarFuelTicker) { CarFuelTicker::_active.Reset(); }

HUSH_REGISTER(CarFuelTicker) {
  type.Base<SceneScript>();
  type.Op("TryBecomeActive", &CarFuelTicker::TryBecomeActive);
  type.Property("IsActive", &CarFuelTicker::IsActive);
  type.Property("Fuel01", &CarFuelTicker::Fuel01);
  type.Property("SecondsLeft", &CarFuelTicker::SecondsLeft);
  type.Property("IsEmpty", &CarFuelTicker::IsEmpty);
  type.Property("AutoRefillSecondsLeft", &CarFuelTicker::AutoRefillSecondsLeft);
}

}  // namespace hush
