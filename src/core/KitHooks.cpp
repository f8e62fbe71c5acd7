#include "core/KitHooks.h"

#include "core/GameController.h"
#include "core/NoiseSource.h"
#include "platform/engine/Registry.h"
#include "platform/kit/BreakableProp.h"
#include "platform/kit/HealthComponent.h"
#include "platform/render/ParticleSystem.h"
#include "scoring/ScoreBreakable.h"

namespace hush {
namespace {

// The super hit service and the painting belong to subsystems the hub knows
// only by their registered names, so they are reached through the Registry.
bool ReadBool(const Component& component, const std::string& field, bool& out) {
  const TypeInfo* type = Registry::Get().TypeOf(component);
  const FieldInfo* info = type ? Registry::Get().FindField(*type, field) : nullptr;
  if (!info || !info->write) return false;
  const json value = info->write(component);
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}

Component* FirstOfTypeName(const GameObject& object, const std::string& typeName) {
  for (const auto& c : object.components())
    if (Registry::Get().IsA(*c, typeName)) return c.get();
  return nullptr;
}

}  // namespace

bool KitHooks::TrySpendSuperHit(HealthComponent&) {
  GameController* hub = GameController::Instance.Get();
  Component* service = hub ? hub->superHit.Get() : nullptr;
  if (!service) return false;
  bool ready = false;
  json consumed;
  if (ReadBool(*service, "IsReady", ready)) {
    if (!ready) return false;
    Registry::Get().Call(*service, "TryConsume", nullptr, /*quiet=*/true);
    return true;
  }
  // A service that does not publish IsReady answers through TryConsume alone.
  return Registry::Get().Call(*service, "TryConsume", nullptr, true, &consumed) && consumed.is_boolean() &&
         consumed.get<bool>();
}

void KitHooks::AfterDamageBreak(BreakableProp& prop) {
  GameObject& object = prop.gameObject();
  if (auto* marker = object.GetComponent<ScoreBreakable>()) marker->AddScore(ScoreType::Prop);
  if (auto* particles = object.GetComponentInChildren<ParticleSystem>()) particles->gameObject().SetActive(false);
  if (Component* painting = FirstOfTypeName(object, "Painting")) Registry::Get().Call(*painting, "LetsPaint", nullptr);
  NoiseSource::SilenceOn(object);  // a prop broken again, or yelled at first, counts no more
}

void KitHooks::Install() {
  HealthComponent::trySpendSuperHit = &KitHooks::TrySpendSuperHit;
  BreakableProp::afterDamageBreak = &KitHooks::AfterDamageBreak;
}

// The hooks' variables are defined (inline) before this line in this file, so
// they are initialised before it runs.
[[maybe_unused]] static const bool kitHooksInstalled = (KitHooks::Install(), true);

}  // namespace hush
