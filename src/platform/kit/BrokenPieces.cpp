/*
 * Adds each frame's delta time to age and destroys the object it sits on once that reaches
 * lifetime.
 */
#include "platform/kit/BrokenPieces.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

namespace hush {

void BrokenPieces::Update() {
  age += Time::deltaTime();
  if (age >= lifetime) Destroy(gameObject());
}

HUSH_REGISTER(BrokenPieces) {
  type.Base<SceneScript>();
  type.Field("lifetime", &BrokenPieces::lifetime);
}

}  // namespace hush
