#pragma once
// HandIK: poses both of the senior's hands on two targets in the animation's
// IK pass, until her key hand takes the left one over (it sets `dis`).
#include "platform/engine/SceneScript.h"

namespace hush {

class Animator;

class HandIK : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void OnAnimatorIK(int layer) override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<Animator> anim;
  Ref<Transform> left;
  Ref<Transform> right;
  bool dis = false;  // true: no IK, the animation alone poses the hands
};

}  // namespace hush
