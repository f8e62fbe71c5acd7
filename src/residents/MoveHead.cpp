#include "residents/MoveHead.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/services/Log.h"

namespace hush {

void MoveHead::Start() {
  anim.Reset(GetComponentInChildren<Animator>());
  if (anim) head.Reset(anim->GetBoneTransform(HumanBodyBones::Head));
  if (GameObject* camera = FindWithTag("MainCamera")) player.Reset(&camera->transform());
  if (!anim || !head) Log::Warning(name() + ": MoveHead finds no animated figure with a head; it looks nowhere");
}

float MoveHead::TargetWeight() const {
  if (!head || !player) return 0;
  const Vector3 face = transform().forward() + 1.5f * Vector3::up();
  const Vector3 toPlayer = player->position() - head->position();
  if (face.SqrMagnitude() == 0 || toPlayer.SqrMagnitude() == 0) return 1;
  return Vector3::Angle(face, toPlayer) < FIELD_DEGREES ? 1.0f : 0.0f;
}

// Once a frame, with the animation: the weight eases towards its target.
void MoveHead::Update() {
  if (dis || !anim || !anim->isActiveAndEnabled()) return;
  l_weight += (TargetWeight() - l_weight) * Mathf::Clamp01(3 * Time::deltaTime());
}

// The animator keeps a look until told otherwise, so switched off the head is
// let go at once rather than left turned where it last looked.
void MoveHead::OnAnimatorIK(int /*layer*/) {
  if (!anim) return;
  if (dis || !player) {
    anim->SetLookAtWeight(0);
    return;
  }
  anim->SetLookAtWeight(l_weight, 0, 1, 1, 0);
  anim->SetLookAtPosition(player->position());
}

void MoveHead::OnDisable() {
  if (Animator* animator = anim.Get()) animator->SetLookAtWeight(0);
}

HUSH_REGISTER(MoveHead) {
  type.Base<SceneScript>();
  type.Field("dis", &MoveHead::dis);
  type.Property("lookWeight", &MoveHead::lookWeight);
}

}  // namespace hush
