/*
 * Turns a float tween into a step function run by the TweenSystem. Message names are first wrapped
 * as functions, so both callback styles share MakeStep, and each step gets its value from
 * Tween::Evaluate. Cancelling and querying go straight to the system by handle or target.
 */
#include "platform/tween/Tween.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace hush {

namespace {

// One shared shape for both callback styles: start once, then an update per
// step, the last one exactly `to`, then complete.
TweenSystem::Step MakeStep(float from, float to, float seconds, EaseType ease, TweenFunctions functions) {
  // The lambda's captures are const and it may be copied, so the flag sits behind a shared
  // pointer: copies share it and onStart runs once.
  auto started = std::make_shared<bool>(false);
  return [=](double elapsed) {
    if (!*started) {
      *started = true;
      if (functions.onStart) functions.onStart();
    }
    // With seconds at 0 the first step is already the last: onStart, onUpdate with `to`, and
    // onComplete all run in that one call.
    const bool done = elapsed >= seconds;
    if (functions.onUpdate) functions.onUpdate(Tween::Evaluate(from, to, seconds, ease, elapsed));
    if (done && functions.onComplete) functions.onComplete();
    return done;
  };
}

// Messages go through a weak reference: the system stops the tween once the
// target is gone, and this keeps a step from reaching a dead object meanwhile.
TweenFunctions MessagesTo(GameObject& target, const TweenCallbacks& names) {
  Ref<GameObject> ref(&target);
  const auto send = [ref](const std::string& name, const nlohmann::json& arg) {
    if (GameObject* object = ref.Get(); object && !name.empty()) object->SendMessage(name, arg);
  };
  TweenFunctions functions;
  // An empty name leaves its function unset, which MakeStep skips. Start and complete send a JSON
  // null as argument, update sends the value.
  if (!names.onStart.empty()) functions.onStart = [send, name = names.onStart] { send(name, nullptr); };
  if (!names.onUpdate.empty()) functions.onUpdate = [send, name = names.onUpdate](float v) { send(name, v); };
  if (!names.onComplete.empty()) functions.onComplete = [send, name = names.onComplete] { send(name, nullptr); };
  return functions;
}

}  // namespace

TweenHandle Tween::Value(GameObject& target, float from, float to, float seconds, EaseType ease,
                         const TweenCallbacks& callbacks, TweenOptions options) {
  return Value(target, from, to, seconds, ease, MessagesTo(target, callbacks), options);
}

TweenHandle Tween::Value(GameObject& target, float from, float to, float seconds, EaseType ease,
                         TweenFunctions functions, TweenOptions options) {
  return TweenSystem::Current().Add(&target, options.delay, options.realTime,
                                    MakeStep(from, to, seconds, ease, std::move(functions)));
}

TweenHandle Tween::Value(float from, float to, float seconds, EaseType ease, TweenFunctions functions,
                         TweenOptions options) {
  // The null owner means no object's death ends this tween, so whatever the functions point to
  // must outlive it or the tween must be cancelled.
  return TweenSystem::Current().Add(nullptr, options.delay, options.realTime,
                                    MakeStep(from, to, seconds, ease, std::move(functions)));
}

void Tween::Cancel(TweenHandle handle) {
  // Find may give null, unlike the Current call used for adding; there is then nothing to cancel.
  if (TweenSystem* system = TweenSystem::Find()) system->Cancel(handle);
}

void Tween::CancelAll(const GameObject& target) {
  if (TweenSystem* system = TweenSystem::Find()) system->CancelAll(target);
}

bool Tween::IsRunning(TweenHandle handle) {
  const TweenSystem* system = TweenSystem::Find();
  return system && system->IsRunning(handle);
}

float Tween::Evaluate(float from, float to, float seconds, EaseType ease, double elapsed) {
  // Testing seconds first keeps the division below away from zero, and returning `to` itself
  // avoids rounding at the end.
  if (seconds <= 0 || elapsed >= seconds) return to;
  const float t = static_cast<float>(elapsed / seconds);
  // Unclamped, so an ease that leaves 0..1 can overshoot the ends. From 0 to 90 over 1.5 seconds,
  // elapsed 0.75 gives t = 0.5, which is 45 with a linear ease.
  return Mathf::LerpUnclamped(from, to, Ease(ease, t));
}

}  // namespace hush
