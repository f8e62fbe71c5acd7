#pragma once
// UIAnimation: moves and fades UI elements (score popups flying to the
// counter, panels fading in). Animations run on the project's TweenSystem:
// by scaled game time unless realTime, so a paused game (time scale
// Time::PAUSED) freezes them while a menu animated in real time still moves.
// An animation sets its start value at once, steps after Update each frame,
// lands exactly on its end value when its time is up, then calls onComplete.
// It waits while its element's object is inactive and ends silently when the
// element is destroyed or it is cancelled. Starting a move (or a fade) on an
// element replaces the move (or fade) already running on it.
//
// Positions are normalised screen coordinates: 0..1, origin bottom-left,
// naming where the element's pivot goes.
#include <functional>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Object.h"
#include "platform/math/Easing.h"
#include "platform/math/Vector2.h"
#include "platform/tween/TweenSystem.h"

namespace hush {

class CanvasGroup;
class Component;
class Graphic;
class RectTransform;

class UIAnimation final : public EngineSystem {
 public:
  using Handle = TweenHandle;
  using Callback = std::function<void()>;

  // --- starting --------------------------------------------------------------------
  static Handle Move(RectTransform& target, Vector2 fromNormalised, Vector2 toNormalised, float seconds, EaseType ease,
                     bool realTime = false, Callback onComplete = {});
  // Fades the graphic's colour alpha.
  static Handle Fade(Graphic& target, float from, float to, float seconds, EaseType ease = EaseType::Linear,
                     bool realTime = false, Callback onComplete = {});
  static Handle Fade(CanvasGroup& target, float from, float to, float seconds, EaseType ease = EaseType::Linear,
                     bool realTime = false, Callback onComplete = {});
  // Fades the graphic's own fade level (Graphic::CrossFadeAlpha) from where it is.
  static Handle CrossFade(Graphic& target, float to, float seconds, bool realTime, Callback onComplete = {});

  // --- stopping and queries ------------------------------------------------------------
  // Stops where it is, with no further call; an old handle does nothing.
  static void Cancel(Handle handle);
  static void CancelAll(const Component& target);
  static bool IsRunning(Handle handle);

 private:
  enum class Channel { Position, ColorAlpha, RendererAlpha };
  struct Entry {
    Handle handle;
    ObjectHandle target;
    Channel channel;
  };

  // Runs `apply` with eased progress (0 at once, exactly 1 at the end).
  static Handle Start(Component& target, Channel channel, float seconds, EaseType ease, bool realTime,
                      std::function<void(float)> apply, Callback onComplete);
  void Forget(const TweenSystem& tweens);

  std::vector<Entry> _entries;
};

}  // namespace hush
