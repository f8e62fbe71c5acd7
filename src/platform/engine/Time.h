#pragma once
// Game time, advanced by the frame loop. Scaled time stops when the time scale
// is near zero: pausing sets the smallest positive float (bit pattern 1), and
// code that asks "is the game running" compares against exactly that value.
#include <cstdint>

namespace hush {

struct TimeState {
  double time = 0, realtime = 0, levelLoadTime = 0, fixedTime = 0;
  float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
  bool ended = false;  // an end screen shows: only a scene load lets time run again
};

class Time {
 public:
  static constexpr float MAX_DELTA = 1.0f / 3.0f;
  static constexpr float PAUSED = 1.4e-45f;  // std::numeric_limits<float>::denorm_min()
  // Fast-forwarding beyond this only makes every frame owe more physics steps.
  static constexpr float MAX_TIME_SCALE = 100;
  // Physics steps one frame may run; past it the world falls behind game time
  // instead of the frame never ending (a third of a second at 100x is 1,667 steps).
  static constexpr int MAX_FIXED_STEPS = 200;

  static float time() { return static_cast<float>(_s.time); }
  static double timeAsDouble() { return _s.time; }
  // Inside a physics step this is the fixed step, as physics code expects.
  static float deltaTime() { return _s.inFixedStep ? _s.fixedDeltaTime : _s.deltaTime; }
  static float unscaledDeltaTime() { return _s.unscaledDeltaTime; }
  static float realtimeSinceStartup() { return static_cast<float>(_s.realtime); }
  static double realtimeAsDouble() { return _s.realtime; }
  static float timeSinceLevelLoad() { return static_cast<float>(_s.time - _s.levelLoadTime); }
  static float fixedDeltaTime() { return _s.fixedDeltaTime; }
  static float fixedTime() { return static_cast<float>(_s.fixedTime); }
  static float timeScale() { return _s.timeScale; }
  static uint64_t frameCount() { return _s.frameCount; }
  static bool inFixedStep() { return _s.inFixedStep; }

  // Bounded to 0..MAX_TIME_SCALE (NaN stops time), and ignored once the game
  // has ended: a menu's resume or focus coming back must not restart the world
  // behind an end screen.
  static void SetTimeScale(float scale) {
    if (!_s.ended) _s.timeScale = scale > 0 ? (scale < MAX_TIME_SCALE ? scale : MAX_TIME_SCALE) : 0;
  }
  // An end screen: time stops at the paused value until the next scene load.
  static void EndGame() {
    _s.timeScale = PAUSED;
    _s.ended = true;
  }
  static bool ended() { return _s.ended; }
  static void SetFixedDeltaTime(float step) {
    if (step > 0) _s.fixedDeltaTime = step;
  }

 private:
  friend class Engine;
  using State = TimeState;
  static inline State _s;
};

}  // namespace hush
