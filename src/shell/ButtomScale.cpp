/*
 * Animates a button's scale and a spark's position by small steps from Update. Start places the
 * spark and launches a routine that sets init at the end of the frame, and until then Update does
 * nothing.
 */
#include "shell/ButtomScale.h"

#include <algorithm>

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

namespace hush {

void ButtomScale::Start() {
  _rt = &transform();
  if (Transform* s = spark.Get()) s->SetLocalPosition(Vector3{-point, -point, 0});
  down = init = false;
  StartRoutine(InitAfterFrame());
}

Routine ButtomScale::InitAfterFrame() {
  co_await WaitForEndOfFrame();
  init = true;
}

void ButtomScale::Update() {
  if (!init) return;
  const float d = std::min(Time::unscaledDeltaTime(), MAX_STEP);
  Pulse(d);
  RunSpark(d);
}

void ButtomScale::Pulse(float d) {
  Transform* rt = _rt.Get();
  if (!rt) return;
  const float x = rt->localScale().x;
  if (x < 1) down = false;
  bool shrink = down;
  // Between the limits the direction holds. At 1.16 a step of 0.017 shrinks to 1.143, and
  // shrinking goes on until x falls below 1.
  if (x > MAX_SCALE) down = shrink = true;
  const float step = d * speedScale * (shrink ? -1.0f : 1.0f);
  rt->SetLocalScale(rt->localScale() + Vector3{step, step, step});
}

void ButtomScale::RunSpark(float d) {
  Transform* s = spark.Get();
  if (!s) return;
  if (s->localPosition().x < point) {
    s->SetLocalPosition(s->localPosition() + loc * (d * speedSpark));
    return;
  }
  // Counts only while the spark rests at the far end: by default it crosses 100 units in about a
  // second, then waits two.
  t += d;
  if (t < SPARK_PERIOD) return;
  t = 0;
  s->SetLocalPosition(Vector3{-point, -point, 0});
}

HUSH_REGISTER(ButtomScale) {
  type.Base<SceneScript>();
  type.Field("spark", &ButtomScale::spark);
  type.Field("speedScale", &ButtomScale::speedScale);
  type.Field("speedSpark", &ButtomScale::speedSpark);
  type.Field("point", &ButtomScale::point);
  type.Field("loc", &ButtomScale::loc);
}

}  // namespace hush
