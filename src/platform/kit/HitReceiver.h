#pragma once
// HitReceiver: what a weapon hit tells the thing it struck. The kit's weapon
// calls OnWeaponHit on every component of the hit object that implements it,
// besides HealthComponent::ApplyDamage and BreakableProp::Damage, so game
// creatures (dogs, the cat, the weed) can answer a blow in their own way.
#include "platform/math/Vector3.h"

namespace hush {

class Transform;

struct HitInfo {
  float damage = 0;
  Vector3 direction;  // the blow's direction in world space
  Vector3 point;      // where it landed, in world space
  Transform* attacker = nullptr;
  bool byPlayer = false;
};

struct HitReceiver {
  virtual ~HitReceiver() = default;
  virtual void OnWeaponHit(const HitInfo& hit) = 0;
};

}  // namespace hush
