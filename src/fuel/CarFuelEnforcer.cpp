/*
 * Listens to the fuel service's empty and level events while enabled and passes them to handlers
 * that do nothing.
 */
#include "fuel/CarFuelEnforcer.h"

#include "fuel/FuelService.h"
#include "platform/engine/Registry.h"

namespace hush {

void CarFuelEnforcer::OnEnable() {
  _onEmpty = Subscription<>(FuelService::OnEmpty, [this] { HandleEmpty(); });
  _onFuelChanged = Subscription<float>(FuelService::OnFuelChanged01, [this](float f01) { HandleFuelChanged(f01); });
  // Comes after the subscriptions, so an event raised during the waking would find the handlers in
  // place.
  FuelService::IsEmpty();  // wakes the service if nothing has yet
}

void CarFuelEnforcer::OnDisable() {
  // The callbacks hold this; dropping them here lets OnEnable subscribe afresh.
  _onEmpty.Reset();
  _onFuelChanged.Reset();
}

HUSH_REGISTER(CarFuelEnforcer) {
  type.Base<SceneScript>();
  type.Field("limpMaxSpeedKmh", &CarFuelEnforcer::limpMaxSpeedKmh);
  type.Field("enforceEveryFrameWhenEmpty", &CarFuelEnforcer::enforceEveryFrameWhenEmpty);
  type.Op("HandleEmpty", &CarFuelEnforcer::HandleEmpty);
  type.Op("HandleFuelChanged", &CarFuelEnforcer::HandleFuelChanged);
  type.Op("ApplyState", &CarFuelEnforcer::ApplyState);
}

}  // namespace hush
