#include "fuel/FuelCanPickup.h"

#include "fuel/FuelService.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace hush {

void FuelCanPickup::Awake() {
  _col.Reset(GetComponent<Collider>());
  if (Collider* col = _col.Get()) col->isTrigger = true;
  if (!modelRoot) modelRoot.Reset(&gameObject());
}

// Anything that enters takes it, not only the player; two colliders in one
// physics step take it once.
void FuelCanPickup::OnTriggerEnter(Collider&) {
  if (_available) DoPickup();
}

void FuelCanPickup::DoPickup() {
  _available = false;
  FuelService::RefuelFull();
  if (ParticleSystem* vfx = pickupVfx.Get())
    for (ParticleSystem* effect : vfx->gameObject().GetComponentsInChildren<ParticleSystem>()) effect->Play();
  if (AudioSource* sfx = pickupSfx.Get()) sfx->Play();
  onPicked.Invoke();
  // A can that is neither used up nor away for a while stays as it is:
  // switching its collider off and on would count as a fresh entry on every
  // physics step of a visitor standing in it.
  if (!respawn && !consumeOnPickup) return MakeAvailable();
  ShowModel(false);
  if (Collider* col = _col.Get()) col->SetEnabled(false);
  if (respawn)
    StartRoutine(RespawnLater());
  else
    StartRoutine(DestroyLater());
}

void FuelCanPickup::MakeAvailable() {
  _available = true;
  if (Collider* col = _col.Get(); col && !col->enabled()) col->SetEnabled(true);
  ShowModel(true);
}

// The wait for the return runs on this object, so when the visible part is
// the can's own object only its renderers go dark: switching the object off
// would end the wait with it and the can would never come back.
void FuelCanPickup::ShowModel(bool shown) {
  GameObject* model = modelRoot.Get();
  if (!model) return;
  if (model != &gameObject()) return model->SetActive(shown);
  for (MeshRenderer* renderer : model->GetComponentsInChildren<MeshRenderer>(true)) renderer->SetEnabled(shown);
}

Routine FuelCanPickup::RespawnLater() {
  co_await WaitForSeconds(respawnSeconds > 0.5f ? respawnSeconds : 0.5f);  // not a number waits the least too
  Respawn();
}

Routine FuelCanPickup::DestroyLater() {
  co_await WaitForSeconds(1);
  Destroy(gameObject());
}

HUSH_REGISTER(FuelCanPickup) {
  type.Base<SceneScript>();
  type.Field("consumeOnPickup", &FuelCanPickup::consumeOnPickup);
  type.Field("respawn", &FuelCanPickup::respawn);
  type.Field("respawnSeconds", &FuelCanPickup::respawnSeconds);
  type.Field("modelRoot", &FuelCanPickup::modelRoot);
  type.Field("pickupVfx", &FuelCanPickup::pickupVfx);
  type.Field("pickupSfx", &FuelCanPickup::pickupSfx);
  type.Field("onPicked", &FuelCanPickup::onPicked);
  type.Op("DoPickup", &FuelCanPickup::DoPickup);
  type.Op("Respawn", &FuelCanPickup::Respawn);
  type.Op("MakeAvailable", &FuelCanPickup::MakeAvailable);
  type.Property("IsAvailable", &FuelCanPickup::IsAvailable);
}

}  // namespace hush
