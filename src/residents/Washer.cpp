#include "residents/Washer.h"

#include "core/GameController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/services/Log.h"

namespace hush {

void Washer::Start() {
  anim.Reset(GetComponentInChildren<Animator>());
  hashStay = Animator::StringToHash("Stay");
  hashWalk = Animator::StringToHash("Walk");
  hashWalk1 = Animator::StringToHash("Walk 1");
}

// Two live ends and a body, or the walk is skipped (and said so once).
bool Washer::HasItsPoints() {
  const bool ok = ch && points.size() >= 2 && points[0] && points[1];
  if (!ok && !_warned) Log::Warning(name() + ": Washer needs a body and two points; it stands still");
  _warned |= !ok;
  return ok;
}

void Washer::Update() {
  if (!anim || !HasItsPoints()) return;
  const AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(0);
  const float dt = Time::deltaTime();
  Transform& body = *ch;
  const Transform& p0 = *points[0];
  const Transform& p1 = *points[1];
  if (state.shortNameHash == hashStay) {
    Stay(dt, body, p0, p1);
  } else if (state.shortNameHash == hashWalk) {
    Walk(dt, state.normalizedTime * 0.5f, body, point0 ? p1 : p0, point0 ? p0 : p1);
  } else if (state.shortNameHash == hashWalk1) {
    Walk(dt, state.normalizedTime * 0.5f + 0.5f, body, point0 ? p1 : p0, point0 ? p0 : p1);
  }
}

// The stand after a walk turns the way round and pulls the body onto the end
// the walk reached, whatever the clip's last frame left over.
void Washer::Stay(float dt, Transform& body, const Transform& p0, const Transform& p1) {
  if (GameController* hub = GameController::Instance.Get(); hub && hub->player)
    TurnTowards(body, hub->player->position(), dt);
  if (change) {
    change = false;
    point0 = !point0;
  }
  const Vector3 end = (point0 ? p1 : p0).position();
  body.SetPosition(Vector3::MoveTowards(body.position(), end, 2 * dt));
}

void Washer::Walk(float dt, float fraction, Transform& body, const Transform& from, const Transform& to) {
  change = true;
  TurnTowards(body, to.position(), 10 * dt);
  body.SetPosition(Vector3::Lerp(from.position(), to.position(), Mathf::Clamp01(fraction)));
}

// Only the yaw of the blended rotation is kept.
void Washer::TurnTowards(Transform& body, Vector3 point, float factor) {
  const Vector3 look = point - body.position();
  if (look.SqrMagnitude() < 1e-8f) return;
  q = Quaternion::LookRotation(look);
  t = Quaternion::Lerp(body.rotation(), q, Mathf::Clamp01(factor));
  tmpV3.y = t.EulerAngles().y;
  body.SetEulerAngles(tmpV3);
}

HUSH_REGISTER(Washer) {
  type.Base<SceneScript>();
  type.Field("ch", &Washer::ch);
  type.Field("points", &Washer::points);
}

}  // namespace hush
