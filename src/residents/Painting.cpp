/*
 * Looks up the player's weapon effects once at the start, then uses them when LetsPaint is called
 * to spoil the picture. The burst, the new material and the firework are guarded separately, so
 * one left unset does not stop the others.
 */
#include "residents/Painting.h"

#include "platform/engine/Registry.h"
#include "platform/kit/PlayerCamera.h"
#include "platform/kit/WeaponEffects.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace hush {

// The player is the one the main camera looks out of.
void Painting::Start() {
  Camera* eye = Camera::main();
  PlayerCamera* look = eye ? eye->GetComponentInParent<PlayerCamera>() : nullptr;
  // The search starts from the root above the camera, so effects on another branch of the player
  // are found too.
  Transform* player = look ? &look->transform().root() : nullptr;
  if (player) _weaponEffects.Reset(player->gameObject().GetComponentInChildren<WeaponEffects>());
}

void Painting::LetsPaint() {
  if (WeaponEffects* effects = _weaponEffects.Get()) effects->ExplosionEffect(transform().position());
  if (MeshRenderer* canvas = placeMat.Get()) canvas->material() = newMat;
  if (GameObject* sparks = firework.Get()) sparks->SetActive(false);
}

HUSH_REGISTER(Painting) {
  type.Base<SceneScript>();
  type.Field("newMat", &Painting::newMat);
  type.Field("placeMat", &Painting::placeMat);
  type.Field("firework", &Painting::firework);
  type.Op("LetsPaint", &Painting::LetsPaint);
}

}  // namespace hush
