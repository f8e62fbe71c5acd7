/*
 * While `dis` is false, pins the hands to their targets at full IK weight; a hand without a target
 * is left untouched.
 */
#include "weapons/HandIK.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Registry.h"

namespace hush {
namespace {

void Hold(Animator& animator, AvatarIKGoal goal, const Transform& target) {
  animator.SetIKPositionWeight(goal, 1);
  animator.SetIKRotationWeight(goal, 1);
  animator.SetIKPosition(goal, target.position());
  animator.SetIKRotation(goal, target.rotation());
}

}  // namespace

void HandIK::OnAnimatorIK(int) {
  Animator* animator = anim.Get();
  // Returning early resets no weights, so code that sets `dis` must release or take over the
  // goals, as KeyHandIK does.
  if (dis || !animator) return;
  if (const Transform* l = left.Get()) Hold(*animator, AvatarIKGoal::LeftHand, *l);
  if (const Transform* r = right.Get()) Hold(*animator, AvatarIKGoal::RightHand, *r);
}

HUSH_REGISTER(HandIK) {
  type.Base<SceneScript>();
  type.Field("anim", &HandIK::anim);
  type.Field("left", &HandIK::left);
  type.Field("right", &HandIK::right);
  type.Field("dis", &HandIK::dis);
}

}  // namespace hush
