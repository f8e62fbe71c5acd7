#pragma once
// FuelService: the player's fuel, the energy that lets the player move at full
// speed. A full tank lasts three minutes of draining; thirty seconds before it
// runs dry a warning is raised, and once it is empty the HUD slows the player
// to a crawl until an advertisement, a fuel can, food (half a tank) or, five
// wall-clock minutes later, the tank itself refills it.
//
// Process-wide and never in a scene: the level and its events outlive scene
// loads, and every launch starts with a full tank. The fuel components of the
// current scene only read it, call it and subscribe to its events; each of
// them removes its handlers when it goes, so the lists hold nothing stale.
#include <cstdint>
#include <optional>

#include "platform/engine/Event.h"

namespace hush {

class FuelService {
 public:
  static constexpr float TOTAL_SECONDS = 180;          // draining that empties a full tank
  static constexpr float WARN_SECONDS = 30;            // seconds left at which the warning fires
  static constexpr int32_t AUTO_REFILL_SECONDS = 300;  // wall-clock wait of the self-refill
  static constexpr float EMPTY_LEVEL = 0.000001f;      // at or below: empty, for everyone

  FuelService() = delete;

  // --- operations ----------------------------------------------------------------
  static void EnsureInit();
  static void SetDraining(bool value) { _draining = value; }
  // Drains dt seconds and raises the warning and the empty event, each once per drain-down.
  static void Tick(float dt);
  // The one place the level changes: clamps, stamps the empty moment, announces.
  static void SetFuel01(float value);
  // Adds a fraction of the tank and re-arms the events the new level allows.
  static void AddFuel01(float add01);
  static void RefuelFull();
  // Removes fuel without the warning or the empty event.
  static void ConsumeSeconds(float seconds);
  // Reports the countdown and refills the tank when it is due.
  static void AutoRefillPing();
  // Back to the state of a fresh launch (the static reset between tests).
  static void ResetToLaunch();

  // --- queries -------------------------------------------------------------------
  static float Fuel01();
  static float SecondsLeft();
  static bool IsEmpty() { return IsEmptyLevel(Fuel01()); }
  static bool IsDraining() { return _draining; }
  // Whether a level counts as empty; the HUD asks the same question.
  static bool IsEmptyLevel(float f01) { return f01 <= EMPTY_LEVEL; }
  // Seconds until the self-refill (0 .. 300), or -1 when no countdown runs.
  static float AutoRefillSecondsLeft();

  // --- events --------------------------------------------------------------------
  static inline Event<float> OnAutoRefillTick;  // seconds left until the self-refill
  static inline Event<> OnAutoRefilled;
  static inline Event<float> OnFuelChanged01;  // the new level
  static inline Event<float> OnWarn;           // the seconds left
  static inline Event<> OnEmpty;

 private:
  static inline std::optional<double> _emptySinceUtc;  // seconds since the epoch, UTC
  static inline bool _initialized = false;
  static inline float _fuel01 = 0;
  static inline bool _draining = true;
  static inline bool _warnShown = false;
  static inline bool _emptyFired = false;
};

}  // namespace hush
