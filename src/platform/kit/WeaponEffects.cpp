/*
 * Spawns a copy of the explosion template for each call and hands it to its own timed routine, so
 * bursts may overlap.
 */
#include "platform/kit/WeaponEffects.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/scene/Prefab.h"

namespace hush {

void WeaponEffects::ExplosionEffect(Vector3 position) {
  const GameObject* original = explosion.Get();
  if (!original) return;
  GameObject& burst = Instantiate(*original, position, Quaternion::Identity());
  // A copy of an inactive template starts inactive too.
  burst.SetActive(true);
  StartRoutine(ClearAway(&burst));
}

Routine WeaponEffects::ClearAway(Ref<GameObject> burst) {
  co_await WaitForSeconds(lifetime);
  // The burst may have been destroyed during the wait, so the reference is checked again.
  if (GameObject* b = burst.Get()) Destroy(*b);
}

HUSH_REGISTER(WeaponEffects) {
  type.Base<SceneScript>();
  type.Field("explosion", &WeaponEffects::explosion);
  type.Field("lifetime", &WeaponEffects::lifetime);
  type.Op("ExplosionEffect", &WeaponEffects::ExplosionEffect);
}

}  // namespace hush
