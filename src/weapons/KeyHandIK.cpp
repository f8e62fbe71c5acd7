#include "weapons/KeyHandIK.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "weapons/HandIK.h"
#include "weapons/KeyManager.h"
#include "weapons/SeniorHead.h"

namespace hush {
namespace {

constexpr const char* SILENT = "Silent";

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void KeyHandIK::OnEnable() {
  if (!anim) anim.Reset(GetComponent<Animator>());
  if (Animator* animator = anim.Get()) animator->SetBool(SILENT, silent);
}

// A goal keeps its weight until someone sets it again, so a hand that IK
// lets go of is handed back to the animation here.
void KeyHandIK::Release(AvatarIKGoal goal) const {
  if (Animator* animator = anim.Get()) {
    animator->SetIKPositionWeight(goal, 0);
    animator->SetIKRotationWeight(goal, 0);
  }
}

void KeyHandIK::EnableKeyHand() {
  if (HandIK* hands = GetComponent<HandIK>()) hands->dis = true;
  Release(AvatarIKGoal::RightHand);
  for (Component* c : gameObject().GetComponents<Component>())
    if (auto* head = dynamic_cast<SeniorHead*>(c)) head->FollowPlayer();
  dis = false;
  silent = true;
  if (Animator* animator = anim.Get()) animator->SetBool(SILENT, true);
  SetActive(key1, false);
  SetActive(key2, true);
  SetActive(sprite, false);
}

// Once the player has the key there is nothing left to hold out: a door
// that opens or shuts while the hand draws back leaves it drawing back.
void KeyHandIK::ChangeGiving() {
  t = 0;
  giveKey = !giveKey && !KeyManager::keyHave;
}

// Each frame starts from where the hand is, so it slows as it nears the pose
// and snaps onto it once the factor reaches 1.
void KeyHandIK::Update() {
  if (dis) return;
  if (giveKey) {
    if (const Transform* target = b.Get()) MoveToward(*target, Mathf::Clamp01(t), Mathf::Clamp01(curve.Evaluate(t)));
    t += Time::deltaTime() * speed;
  } else {
    const float f = Mathf::Clamp01(curve.Evaluate(t));
    if (const Transform* target = a.Get()) MoveToward(*target, f, f);
    t += Time::deltaTime() * speed;
    if (!change && KeyManager::keyHave && t > 1) {  // the key is gone and the hand is back
      dis = true;
      Release(AvatarIKGoal::LeftHand);
    }
  }
  if (change) {
    change = false;
    t = 0;
    giveKey = !giveKey;
  }
}

void KeyHandIK::MoveToward(const Transform& target, float positionFactor, float rotationFactor) {
  Transform* hand = left.Get();
  if (!hand) return;
  hand->SetPosition(Vector3::Lerp(hand->position(), target.position(), positionFactor));
  hand->SetRotation(Quaternion::Lerp(hand->rotation(), target.rotation(), rotationFactor));
}

void KeyHandIK::OnAnimatorIK(int) {
  Animator* animator = anim.Get();
  const Transform* hand = left.Get();
  if (dis || !animator || !hand) return;
  animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
  animator->SetIKRotationWeight(AvatarIKGoal::LeftHand, 1);
  animator->SetIKPosition(AvatarIKGoal::LeftHand, hand->position());
  animator->SetIKRotation(AvatarIKGoal::LeftHand, hand->rotation());
}

HUSH_REGISTER(KeyHandIK) {
  type.Base<SeniorKeyHand>();
  type.Field("left", &KeyHandIK::left);
  type.Field("dis", &KeyHandIK::dis);
  type.Field("a", &KeyHandIK::a);
  type.Field("b", &KeyHandIK::b);
  type.Field("curve", &KeyHandIK::curve);
  type.Field("speed", &KeyHandIK::speed);
  type.Field("key1", &KeyHandIK::key1);
  type.Field("key2", &KeyHandIK::key2);
  type.Field("sprite", &KeyHandIK::sprite);
  type.Field("change", &KeyHandIK::change);
  type.Property("giving", &KeyHandIK::giving);
  type.Property("progress", &KeyHandIK::progress);
  type.Op("EnableKeyHand", &KeyHandIK::EnableKeyHand);
  type.Op("ChangeGiving", &KeyHandIK::ChangeGiving);
}

}  // namespace hush
