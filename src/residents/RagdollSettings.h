#pragma once
// RagdollSettings: gives a ragdoll's thirteen bodies the masses the scene
// chose for them, before the first frame, so the limp figure falls with
// weight where a person has it.
#include <array>

#include "platform/engine/SceneScript.h"

namespace hush {

class Rigidbody;

class RagdollSettings : public SceneScript {
 public:
  static constexpr int BODY_COUNT = 13;

  // --- lifecycle ---------------------------------------------------------------
  void Start() override;

  // --- scene-set fields (bodies, then their masses, in the same order) ----------
  Ref<Rigidbody> Pelvis, LeftHips, LeftKnee, LeftFoot, RightHips, RightKnee, RightFoot, LeftArm, LeftElbow, RightArm,
      RightElbow, MiddleSpine, Head;
  float massPelvis = 1, massLeftHips = 1, massLeftKnee = 1, massLeftFoot = 1, massRightHips = 1, massRightKnee = 1,
        massRightFoot = 1, massLeftArm = 1, massLeftElbow = 1, massRightArm = 1, massRightElbow = 1,
        massMiddleSpine = 1, massHead = 1;
};

}  // namespace hush
