/*
 * Each frame moves the body part of the way to one of two points and swaps them on arrival, while
 * a separate signal count ends the motion by killing the health component that Update checks
 * first.
 */
#include "residents/Levitation.h"

#include <cmath>

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/kit/HealthComponent.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"

namespace hush {

void Levitation::Update() {
  if (cd && cd->isDead()) return;  // a knocked-out body falls as it is
  const Transform* target = down ? b.Get() : a.Get();
  if (!target) return;
  const Vector3 goal = target->position();
  const Vector3 here = transform().position();
  const float f = Mathf::Clamp01(curve.Evaluate(time));
  // The factor is a share of the gap still left, not of the whole leg: at 0.5 a gap of 1 shrinks
  // to 0.5, then 0.25.
  transform().SetPosition(here + (goal - here) * f);
  // Only height decides the turn, so a sideways remainder does not delay it.
  if (std::fabs(transform().position().y - goal.y) < 0.01f) {
    down = !down;
    time = 0;
  }
  time += Time::deltaTime() * speed;
}

void Levitation::CounterDis() {
  if (counter >= KNOCKOUT_SIGNAL) return;  // later signals find it already out
  // Signals one to three only count; the fourth deals the damage.
  if (++counter != KNOCKOUT_SIGNAL || !cd) return;
  cd->ApplyDamage(KNOCKOUT_DAMAGE, -transform().forward(), transform().position(), &transform(),
                  /*byPlayer=*/false, /*explosion=*/false, rb.Get(), 0);
}

HUSH_REGISTER(Levitation) {
  type.Base<SceneScript>();
  type.Field("a", &Levitation::a);
  type.Field("b", &Levitation::b);
  type.Field("curve", &Levitation::curve);
  type.Field("speed", &Levitation::speed);
  type.Field("cd", &Levitation::cd);
  type.Field("rb", &Levitation::rb);
  type.Property("signals", &Levitation::signals);
  type.Op("CounterDis", &Levitation::CounterDis);
}

}  // namespace hush
