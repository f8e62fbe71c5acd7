#include "fuel/FuelService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/StaticState.h"
#include "platform/services/Clock.h"

namespace hush {
namespace {

// Relative closeness, with a floor for levels near zero.
bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::max(0.000001f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

void FuelService::EnsureInit() {
  if (_initialized) return;
  _initialized = true;
  _fuel01 = 1;
  _warnShown = false;
  _emptyFired = false;
  OnFuelChanged01.Invoke(1);
}

float FuelService::Fuel01() {
  EnsureInit();
  return _fuel01;
}

float FuelService::SecondsLeft() { return Fuel01() * TOTAL_SECONDS; }

// A level that is not a number would stick for the rest of the run, so it is
// refused here, the one place every change goes through.
void FuelService::SetFuel01(float value) {
  EnsureInit();
  if (std::isnan(value)) return;
  const float old = _fuel01;
  const float level = std::clamp(value, 0.0f, 1.0f);
  if (Approximately(old, level)) return;
  _fuel01 = level;
  // The empty moment is stamped and cleared on the same threshold as IsEmpty,
  // so a level wandering inside the empty band does not restart the countdown.
  if (!IsEmptyLevel(old) && IsEmptyLevel(level))
    _emptySinceUtc = Clock::UtcNow();
  else if (IsEmptyLevel(old) && !IsEmptyLevel(level))
    _emptySinceUtc.reset();
  OnFuelChanged01.Invoke(_fuel01);
}

// A frame time that is zero (time stopped), negative or not a number drains
// nothing. A tank emptied by another operation is announced at the next
// draining tick, like a level set low.
void FuelService::Tick(float dt) {
  EnsureInit();
  if (!_draining || !(dt > 0)) return;
  if (!IsEmpty()) {
    SetFuel01(_fuel01 - dt / TOTAL_SECONDS);
    const float left = SecondsLeft();
    if (!IsEmpty() && left <= WARN_SECONDS && !_warnShown) {
      _warnShown = true;
      OnWarn.Invoke(left);
    }
  }
  if (!_emptyFired && IsEmpty()) {
    _emptyFired = true;
    OnEmpty.Invoke();
  }
}

// A refill that leaves the tank low keeps the warning spent, so the way down
// brings no second warning.
void FuelService::AddFuel01(float add01) {
  EnsureInit();
  SetFuel01(_fuel01 + add01);
  if (IsEmpty()) return;
  _emptyFired = false;
  if (SecondsLeft() > WARN_SECONDS) _warnShown = false;
}

void FuelService::RefuelFull() {
  EnsureInit();
  SetFuel01(1);
  _warnShown = false;
  _emptyFired = false;
  _emptySinceUtc.reset();
}

void FuelService::ConsumeSeconds(float seconds) {
  if (!(seconds > 0)) return;
  SetFuel01(Fuel01() - seconds / TOTAL_SECONDS);
}

// Wall-clock time: the wait goes on while the game is paused or in the
// background. A clock set back is no reason to wait longer than the full
// five minutes, so the result stays within 0..300.
float FuelService::AutoRefillSecondsLeft() {
  if (!IsEmpty() || !_emptySinceUtc) return -1;
  const double elapsed = Clock::UtcNow() - *_emptySinceUtc;
  return static_cast<float>(std::clamp(AUTO_REFILL_SECONDS - elapsed, 0.0, double(AUTO_REFILL_SECONDS)));
}

void FuelService::AutoRefillPing() {
  if (!IsEmpty() || !_emptySinceUtc) return;
  const float left = AutoRefillSecondsLeft();
  OnAutoRefillTick.Invoke(left);
  if (left > 0) return;
  RefuelFull();
  _emptySinceUtc.reset();
  OnAutoRefilled.Invoke();
}

void FuelService::ResetToLaunch() {
  _emptySinceUtc.reset();
  _initialized = false;
  _fuel01 = 0;
  _draining = true;
  _warnShown = false;
  _emptyFired = false;
}

HUSH_STATIC_RESET(FuelService) { FuelService::ResetToLaunch(); }

}  // namespace hush
