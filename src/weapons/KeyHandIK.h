#pragma once
// KeyHandIK: the senior's left hand once she holds out the key. The hub
// switches it on at the tenth silenced noise source: she falls silent, her
// head follows the player and the key appears in her hand. Her door turns the
// motion round as it opens (the hand reaches out) and as it shuts (it draws
// back). Once the player has the key and the hand is back, it stops for good.
#include "core/SeniorKeyHand.h"
#include "platform/anim/Animator.h"
#include "platform/engine/SceneScript.h"
#include "platform/math/AnimationCurve.h"

namespace hush {

class KeyHandIK : public SeniorKeyHand {
 public:
  // --- lifecycle -------------------------------------------------------------
  void OnEnable() override;
  void Update() override;
  void OnAnimatorIK(int layer) override;

  // --- operations --------------------------------------------------------------
  // The tenth elimination: the senior starts holding out the key.
  void EnableKeyHand() override;
  // Turns the motion round: towards `b` (giving) or back towards `a`; only
  // back once the player has the key.
  void ChangeGiving() override;

  // --- queries -----------------------------------------------------------------
  bool giving() const { return giveKey; }
  float progress() const { return t; }

  // --- scene-set fields ----------------------------------------------------------
  Ref<Transform> left;  // the left hand's IK target, moved here
  bool dis = true;      // true until the key hand is enabled, and again once it is done
  Ref<Transform> a;     // rest pose
  Ref<Transform> b;     // giving pose: the key held out
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  float speed = 1;
  Ref<GameObject> key1;
  Ref<GameObject> key2;
  Ref<GameObject> sprite;
  bool change = false;  // asks for the motion to turn round at once

 private:
  void Release(AvatarIKGoal goal) const;
  void MoveToward(const Transform& target, float positionFactor, float rotationFactor);

  Ref<Animator> anim;
  bool giveKey = false;
  bool silent = false;
  float t = 0;
};

}  // namespace hush
