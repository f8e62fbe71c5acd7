#pragma once
// MoveHead: a resident's head turns to look at the player while the player is
// in front of it (within 76 degrees of a line from its face tilted up), easing
// in and out over about a third of a second. The key hand switches it on by
// clearing `dis` when the senior holds out the key.
#include "platform/engine/SceneScript.h"
#include "weapons/SeniorHead.h"

namespace hush {

class Animator;

class MoveHead : public SceneScript, public SeniorHead {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Start() override;
  void Update() override;
  void OnAnimatorIK(int layer) override;
  void OnDisable() override;

  // --- operations ----------------------------------------------------------------
  // The key hand's call: the head follows the player from now on.
  void FollowPlayer() override { dis = false; }

  // --- queries -------------------------------------------------------------------
  float lookWeight() const { return l_weight; }
  // 1 while the player is in front of the face, else 0.
  float TargetWeight() const;

  // --- scene-set fields ----------------------------------------------------------
  bool dis = false;  // true: the head keeps still

 private:
  static constexpr float FIELD_DEGREES = 76;

  Ref<Animator> anim;
  Ref<Transform> head;
  Ref<Transform> player;  // the camera: where the player's eyes are
  float l_weight = 0;
};

}  // namespace hush
