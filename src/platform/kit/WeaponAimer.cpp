/*
 * Eases the pivot's vertical offset and aim angle towards the targets that others write, then
 * poses it in LateUpdate, after the frame's Update calls have set them.
 */
#include "platform/kit/WeaponAimer.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace hush {

void WeaponAimer::Awake() {
  _restPosition = transform().localPosition();
  // Starting on the target avoids a visible turn from zero in the first frames.
  _aimAngle = aimAngleTarget;
}

// Exponential easing: framerate-independent, and it never overshoots.
void WeaponAimer::LateUpdate() {
  const float dt = Time::deltaTime();
  // At speed 8 and a 1/60 s frame the blend is 1 - e^-0.133, about 0.125, so an eighth of the
  // remaining gap closes.
  const float moveBlend = 1 - Mathf::Exp(-switchMoveSpeed * dt);
  const float aimBlend = 1 - Mathf::Exp(-aimSpeed * dt);
  _switchMove = Mathf::Lerp(_switchMove, switchMove, moveBlend);
  _aimAngle = Vector3::Lerp(_aimAngle, aimAngleTarget, aimBlend);
  transform().SetLocalPosition(_restPosition + Vector3{0, _switchMove, 0});
  transform().SetLocalEulerAngles(_aimAngle);
}

HUSH_REGISTER(WeaponAimer) {
  type.Base<SceneScript>();
  type.Field("switchMoveSpeed", &WeaponAimer::switchMoveSpeed);
  type.Field("aimSpeed", &WeaponAimer::aimSpeed);
  type.Field("gunObj", &WeaponAimer::gunObj);
  type.Field("gun", &WeaponAimer::gun);
  type.Field("reloading", &WeaponAimer::reloading);
  type.Field("switchMove", &WeaponAimer::switchMove);
  type.Field("aimAngleTarget", &WeaponAimer::aimAngleTarget);
}

}  // namespace hush
