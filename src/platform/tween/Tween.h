#pragma once
// Tween: value tweens for game code (door leaves, fades, UI pulses). A tween
// eases a float from `from` to `to` over `seconds` of game time and reports
// it either by message names sent to its target object (SendMessage with the
// value, as scene-wired scripts expect) or through functions. On its last
// frame it reports exactly `to`, then completes. Timing and ownership rules
// are TweenSystem's.
//
//   Tween::Value(door, 0, 90, 1.5f, EaseType::CubicOut, {.onUpdate = "SetAngle", .onComplete = "Opened"});
#include <functional>
#include <string>

#include "platform/math/Easing.h"
#include "platform/tween/TweenSystem.h"

namespace hush {

// Message names sent to the target; an empty name sends nothing.
struct TweenCallbacks {
  std::string onStart{};     // once, when the tween begins (after its delay)
  std::string onUpdate{};    // every step, with the current eased value
  std::string onComplete{};  // once, right after the final update
};

struct TweenFunctions {
  std::function<void()> onStart{};
  std::function<void(float)> onUpdate{};
  std::function<void()> onComplete{};
};

struct TweenOptions {
  float delay = 0;        // seconds before the tween begins
  bool realTime = false;  // run by unscaled time (menus while the game is paused)
};

class Tween {
 public:
  static TweenHandle Value(GameObject& target, float from, float to, float seconds, EaseType ease,
                           const TweenCallbacks& callbacks, TweenOptions options = {});
  static TweenHandle Value(GameObject& target, float from, float to, float seconds, EaseType ease,
                           TweenFunctions functions, TweenOptions options = {});
  // A tween that belongs to no object: it runs until it completes or is cancelled.
  static TweenHandle Value(float from, float to, float seconds, EaseType ease, TweenFunctions functions,
                           TweenOptions options = {});

  // Stops a tween (or colour sequence) with no further call; an old handle does nothing.
  static void Cancel(TweenHandle handle);
  static void CancelAll(const GameObject& target);
  static bool IsRunning(TweenHandle handle);

  // The eased value at `elapsed` seconds; exactly `to` from the end on.
  static float Evaluate(float from, float to, float seconds, EaseType ease, double elapsed);
};

}  // namespace hush
