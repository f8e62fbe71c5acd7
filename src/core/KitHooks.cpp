/*
 * Connects the kit's static hooks to the game's own objects. Install sets two function pointers;
 * the kit then calls in with a dying health component or a broken prop, and the answers come from
 * the current hub or from components found on the prop.
 */
#include "core/KitHooks.h"

#include "core/GameController.h"
#include "core/NoiseSource.h"
#include "platform/kit/BreakableProp.h"
#include "platform/kit/HealthComponent.h"
#include "platform/render/ParticleSystem.h"
#include "scoring/ScoreBreakable.h"

namespace hush {

bool KitHooks::TrySpendSuperHit(HealthComponent&) {
  GameController* hub = GameController::Instance.Get();
  SuperHitSource* service = hub ? hub->superHit.Get() : nullptr;
  // False covers a missing hub, an empty service and an unarmed one alike, and nothing is spent.
  if (!service || !service->IsReady()) return false;
  service->TryConsume();
  return true;
}

void KitHooks::AfterDamageBreak(BreakableProp& prop) {
  GameObject& object = prop.gameObject();
  if (auto* marker = object.GetComponent<ScoreBreakable>()) marker->AddScore(ScoreType::Prop);
  if (auto* particles = object.GetComponentInChildren<ParticleSystem>()) particles->gameObject().SetActive(false);
  if (auto* painting = object.GetComponent<Paintable>()) painting->LetsPaint();
  NoiseSource::SilenceOn(object);  // a prop broken again, or yelled at first, counts no more
}

void KitHooks::Install() {
  HealthComponent::trySpendSuperHit = &KitHooks::TrySpendSuperHit;
  BreakableProp::afterDamageBreak = &KitHooks::AfterDamageBreak;
}

}  // namespace hush
