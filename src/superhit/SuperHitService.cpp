/*
 * Holds the charge count and the armed flag in memory and writes the count through to the store
 * that Awake picked. A charge is used in two steps: TryPrepare takes it off the count, saves and
 * arms, and TryConsume later only clears the flag. Events fire after the state has changed, so
 * listeners read the new values. Awake loads the count without raising an event, so the other
 * operations and any display depend on it having run.
 */
#include "superhit/SuperHitService.h"

#include <algorithm>

#include "platform/engine/Registry.h"

namespace hush {

// Only the first run's grant and a missing count are written back; a count
// out of range (the maximum was lowered) is clamped in memory and the store
// keeps what it had until the next real change.
void SuperHitService::Awake() {
  // std::clamp needs a low bound no higher than its high one, so this precedes the first use of
  // Clamped.
  if (_maxCharges < 1) _maxCharges = 1;
  _storage = _storageBehaviour ? dynamic_cast<ISuperHitStorage*>(_storageBehaviour.Get()) : nullptr;
  if (_storage) {
    _storageOwner = _storageBehaviour;
  } else {
    _fallback = std::make_unique<FallbackPlayerPrefsStorage>(_fallbackKeyCharges, _fallbackKeyFirstRun);
  }
  ISuperHitStorage& storage = Storage();
  int32_t loaded = 0;
  if (!storage.GetFirstRunDone()) {
    _charges = Clamped(_defaultChargesOnFirstRun);
    // If the run stops between these two writes, the flag is still unset and the next Awake simply
    // repeats the grant.
    storage.SaveCharges(_charges);
    storage.SetFirstRunDone();
  } else if (storage.TryLoadCharges(loaded)) {
    _charges = Clamped(loaded);
  } else {
    _charges = Clamped(_defaultChargesOnFirstRun);
    storage.SaveCharges(_charges);
  }
  _isReady = false;
}

// A storage component destroyed before the service gives way to the preferences.
ISuperHitStorage& SuperHitService::Storage() {
  if (_storage && _storageOwner) return *_storage;
  if (!_fallback) _fallback = std::make_unique<FallbackPlayerPrefsStorage>(_fallbackKeyCharges, _fallbackKeyFirstRun);
  return *_fallback;
}

// With a maximum of 4, a stored 7 becomes 4 and a stored -2 becomes 0.
int32_t SuperHitService::Clamped(int32_t value) const { return std::clamp(value, 0, _maxCharges); }

bool SuperHitService::TryPrepare() {
  if (_isReady || _charges <= 0) return false;
  const int32_t previous = _charges;
  _charges = previous - 1;
  Storage().SaveCharges(_charges);
  _isReady = true;
  // The flag is already set here, so a listener that calls TryPrepare again gets false and cannot
  // take a second charge.
  OnChargesChanged.Invoke(previous, _charges);
  OnFistChargedChanged.Invoke(true);
  return true;
}

bool SuperHitService::TryConsume() {
  if (!_isReady) return false;
  _isReady = false;
  OnFistChargedChanged.Invoke(false);
  return true;
}

bool SuperHitService::TryRefillOne() {
  if (_charges >= _maxCharges) return false;
  SetCharges(_charges + 1);
  return true;
}

// At 4 of 4, a request for 9 clamps to 4, equals the current count, and is neither saved nor
// announced.
void SuperHitService::ForceSetCharges(int32_t value) { SetCharges(Clamped(value)); }

void SuperHitService::SetCharges(int32_t newValue) {
  if (newValue == _charges) return;
  const int32_t previous = _charges;
  _charges = newValue;
  Storage().SaveCharges(newValue);
  OnChargesChanged.Invoke(previous, newValue);
}

HUSH_REGISTER(SuperHitService) {
  type.Base<SuperHitSource>();
  type.Field("_maxCharges", &SuperHitService::_maxCharges);
  type.Field("_defaultChargesOnFirstRun", &SuperHitService::_defaultChargesOnFirstRun);
  type.Field("_storageBehaviour", &SuperHitService::_storageBehaviour);
  type.Field("_fallbackKeyCharges", &SuperHitService::_fallbackKeyCharges);
  type.Field("_fallbackKeyFirstRun", &SuperHitService::_fallbackKeyFirstRun);
  type.Property("Charges", &SuperHitService::Charges);
  type.Property("MaxCharges", &SuperHitService::MaxCharges);
  type.Property("IsReady", &SuperHitService::IsReady);
  type.Op("TryPrepare", &SuperHitService::TryPrepare);
  type.Op("TryConsume", &SuperHitService::TryConsume);
  type.Op("TryRefillOne", &SuperHitService::TryRefillOne);
  type.Op("ForceSetCharges", &SuperHitService::ForceSetCharges);
  type.Op("SetCharges", &SuperHitService::SetCharges);
}

}  // namespace hush
