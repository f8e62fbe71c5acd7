/*
 * Pulses a button's scale while fuel is short. The fuel service's events only switch init, and
 * Update reads it each frame to either pulse or put the scale back to one. The subscriptions run
 * from Awake to OnDestroy.
 */
#include "fuel/ButtonScale.h"

#include <algorithm>

#include "fuel/FuelService.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace hush {

void ButtonScale::Awake() {
  _onWarn = Subscription<float>(FuelService::OnWarn, [this](float left) { OnWarn(left); });
  _onEmpty = Subscription<>(FuelService::OnEmpty, [this] { OnEmpty(); });
  _onFuelChanged = Subscription<float>(FuelService::OnFuelChanged01, [this](float f01) { OnFuelChanged01(f01); });
}

void ButtonScale::Start() { rt.Reset(GetComponent<RectTransform>()); }

void ButtonScale::OnDestroy() {
  // The callbacks hold this, so they have to end before the object does.
  _onWarn.Reset();
  _onEmpty.Reset();
  _onFuelChanged.Reset();
}

void ButtonScale::OnWarn(float) { init = true; }
void ButtonScale::OnEmpty() { init = true; }
void ButtonScale::OnFuelChanged01(float f01) {
  // At exactly 0.5 or below, a running pulse goes on.
  if (f01 > 0.5f) init = false;
}

void ButtonScale::Update() {
  // Used only as a test: without a RectTransform the scale is left alone.
  if (!rt) return;
  if (!init) {
    transform().SetLocalScale(Vector3::one());
    return;
  }
  Pulse();
}

// Grows past 1.1, then shrinks below 1, and again; a frame's step is capped
// so a long frame does not jump.
void ButtonScale::Pulse() {
  // At a speedScale of 0.2 the largest step is 0.017 * 0.2 = 0.0034, so going from 1 to 1.1 takes
  // about 30 frames.
  const float step = std::min(Time::unscaledDeltaTime(), 0.017f) * speedScale;
  Vector3 scale = transform().localScale();
  if (scale.x < 1) down = false;
  if (scale.x > 1.1f) down = true;
  const float signedStep = down ? -step : step;
  scale += Vector3{signedStep, signedStep, signedStep};
  transform().SetLocalScale(scale);
}

HUSH_REGISTER(ButtonScale) {
  type.Base<SceneScript>();
  type.Field("speedScale", &ButtonScale::speedScale);
  type.Field("init", &ButtonScale::init);
  type.Field("down", &ButtonScale::down);
  type.Op("OnWarn", &ButtonScale::OnWarn);
  type.Op("OnEmpty", &ButtonScale::OnEmpty);
  type.Op("OnFuelChanged01", &ButtonScale::OnFuelChanged01);
}

}  // namespace hush
