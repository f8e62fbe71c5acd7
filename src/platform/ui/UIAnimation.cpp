/*
 * Runs moves and fades as tweens, each built from a closure that takes eased progress from 0 to 1.
 * The public starters wrap the target in a Ref and pass their closure to Start, which replaces a
 * running animation on the same target and channel, applies the start value and adds the tween.
 * The entries list only links handles to targets and channels; whether one still runs is asked of
 * the TweenSystem.
 */
#include "platform/ui/UIAnimation.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace hush {

namespace {

// Exactly `to` at the end, whatever rounding the blend would do.
float Blend(float from, float to, float t) { return t == 1.0f ? to : Mathf::LerpUnclamped(from, to, t); }

}  // namespace

UIAnimation::Handle UIAnimation::Start(Component& target, Channel channel, float seconds, EaseType ease, bool realTime,
                                       std::function<void(float)> apply, Callback onComplete) {
  UIAnimation& self = Engine::Current().System<UIAnimation>();
  TweenSystem& tweens = TweenSystem::Current();
  // Finished tweens are dropped here, at the next start, since nothing removes an entry when its
  // tween ends.
  self.Forget(tweens);
  for (const Entry& e : self._entries)
    if (e.target == target.Handle() && e.channel == channel) tweens.Cancel(e.handle);

  // Runs after the cancel and before the first step, so the element shows its start value straight
  // away.
  apply(0);
  Ref<Component> alive(&target);
  const Handle handle = tweens.Add(&target.gameObject(), 0, realTime, [=](double elapsed) {
    if (!alive) return true;  // the element died: end without a word
    // Testing for zero or negative seconds first also keeps the division below from running with
    // them.
    const bool done = seconds <= 0 || elapsed >= seconds;
    apply(done ? 1.0f : Ease(ease, static_cast<float>(elapsed / seconds)));
    // Comes after the final value is applied, so the callback sees the element at its end.
    if (done && onComplete) onComplete();
    return done;
  });
  self._entries.push_back({handle, target.Handle(), channel});
  return handle;
}

void UIAnimation::Forget(const TweenSystem& tweens) {
  std::erase_if(_entries, [&](const Entry& e) { return !tweens.IsRunning(e.handle); });
}

UIAnimation::Handle UIAnimation::Move(RectTransform& target, Vector2 from, Vector2 to, float seconds, EaseType ease,
                                      bool realTime, Callback onComplete) {
  Ref<RectTransform> rt(&target);
  auto apply = [rt, from, to](float t) {
    const Vector2 n{Blend(from.x, to.x, t), Blend(from.y, to.y, t)};
    // The screen size is read at each step, so a resize midway is followed: (0.5, 0.5) on 1280x720
    // lands at (640, 360).
    if (RectTransform* r = rt.Get()) r->SetPivotScreenPosition(Vector2::Scale(n, Screen::size()));
  };
  return Start(target, Channel::Position, seconds, ease, realTime, apply, std::move(onComplete));
}

UIAnimation::Handle UIAnimation::Fade(Graphic& target, float from, float to, float seconds, EaseType ease,
                                      bool realTime, Callback onComplete) {
  Ref<Graphic> g(&target);
  auto apply = [g, from, to](float t) {
    if (Graphic* graphic = g.Get()) graphic->SetAlpha(Blend(from, to, t));
  };
  return Start(target, Channel::ColorAlpha, seconds, ease, realTime, apply, std::move(onComplete));
}

UIAnimation::Handle UIAnimation::Fade(CanvasGroup& target, float from, float to, float seconds, EaseType ease,
                                      bool realTime, Callback onComplete) {
  Ref<CanvasGroup> g(&target);
  auto apply = [g, from, to](float t) {
    if (CanvasGroup* group = g.Get()) group->SetAlpha(Blend(from, to, t));
  };
  // Shares its channel name with the graphic's fade, but entries also match on the target
  // component, so a group and a graphic on one object fade independently.
  return Start(target, Channel::ColorAlpha, seconds, ease, realTime, apply, std::move(onComplete));
}

UIAnimation::Handle UIAnimation::CrossFade(Graphic& target, float to, float seconds, bool realTime,
                                           Callback onComplete) {
  Ref<Graphic> g(&target);
  // Read before Start cancels a running cross-fade; cancelling leaves the level where it is, so
  // the new fade carries on without a jump.
  const float from = target.rendererAlpha();
  auto apply = [g, from, to](float t) {
    if (Graphic* graphic = g.Get()) graphic->SetRendererAlpha(Blend(from, to, t));
  };
  // Its own channel lets this run beside a colour fade on the same graphic.
  return Start(target, Channel::RendererAlpha, seconds, EaseType::Linear, realTime, apply, std::move(onComplete));
}

void UIAnimation::Cancel(Handle handle) {
  if (TweenSystem* tweens = TweenSystem::Find()) tweens->Cancel(handle);
}

void UIAnimation::CancelAll(const Component& target) {
  // Does nothing without a current engine, so it can be called when none is set.
  UIAnimation* self = Engine::HasCurrent() ? Engine::Current().FindSystem<UIAnimation>() : nullptr;
  TweenSystem* tweens = TweenSystem::Find();
  if (!self || !tweens) return;
  // Entries are only cancelled in the loop and erased afterwards by Forget, which keeps the
  // iteration valid.
  for (const Entry& e : self->_entries)
    if (e.target == target.Handle()) tweens->Cancel(e.handle);
  self->Forget(*tweens);
}

bool UIAnimation::IsRunning(Handle handle) {
  const TweenSystem* tweens = TweenSystem::Find();
  return tweens && tweens->IsRunning(handle);
}

}  // namespace hush
