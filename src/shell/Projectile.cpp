/*
 * Counts timer down by frame time and destroys the owning game object once it reaches zero.
 */
#include "shell/Projectile.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

namespace hush {

void Projectile::Update() {
  timer -= Time::deltaTime();
  if (timer <= 0) Destroy(gameObject());
}

HUSH_REGISTER(Projectile) { type.Base<SceneScript>(); }

}  // namespace hush
