#include "platform/kit/HealthComponent.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"
#include "platform/kit/NpcBrain.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Analytics.h"

namespace hush {

void HealthComponent::ApplyDamage(float damage, Vector3 direction, Vector3 /*attackerPosition*/,
                                  Transform* /*attacker*/, bool byPlayer, bool explosion, Rigidbody* bodyPart,
                                  float force) {
  if (isDead()) return;  // a body on the floor takes no more blows
  health -= damage;
  if (health > 0) {
    if (bodyPart && force > 0) bodyPart->AddForce(direction.Normalized() * force, ForceMode::Impulse);
    onHurt.Invoke();  // last: what it calls may strike again
    return;
  }
  _killedByPlayer = byPlayer;
  _killedByExplosion = explosion;
  Die(direction, bodyPart, force);
}

void HealthComponent::Damage(float damage) {
  ApplyDamage(damage, {}, transform().position(), nullptr, true, false, nullptr, 0);
}

void HealthComponent::DamageNotByPlayer(float damage) {
  ApplyDamage(damage, {}, transform().position(), nullptr, false, false, nullptr, 0);
}

void HealthComponent::Kill() { Damage(health); }

// The super hit is settled before anyone hears of the death, so the score
// already sees WasUsedSuperHit. Only the player's own blow may spend it.
void HealthComponent::Die(Vector3 direction, Rigidbody* bodyPart, float force) {
  if (_killedByPlayer && trySpendSuperHit && trySpendSuperHit(*this)) {
    _usedSuperHit = true;
    Analytics::CustomEvent("Used Super Power Hit");
  }
  GoLimp(direction, bodyPart, force);
  onDeath.Invoke(*this);
  onDie.Invoke();
  onAnyDied.Invoke(*this);
}

// The knocked-out look: no more animation or thinking, and the body falls.
// Without a rigid body the character simply tips over, away from the blow.
void HealthComponent::GoLimp(Vector3 direction, Rigidbody* bodyPart, float force) {
  GameObject& body = gameObject();
  for (Animator* animator : body.GetComponentsInChildren<Animator>(true)) animator->SetEnabled(false);
  for (NpcBrain* brain : body.GetComponents<NpcBrain>()) brain->SetEnabled(false);

  const std::vector<Rigidbody*> bodies = body.GetComponentsInChildren<Rigidbody>();
  for (Rigidbody* rb : bodies) {
    rb->isKinematic = false;
    rb->freezeRotation = false;
    rb->WakeUp();
  }
  if (bodies.empty()) {
    Vector3 away{direction.x, 0, direction.z};
    if (away.SqrMagnitude() < 1e-6f) away = -transform().forward();
    const Vector3 axis = Vector3::Cross(Vector3::up(), away.Normalized());
    transform().SetRotation(Quaternion::AngleAxis(90, axis) * transform().rotation());
  }
  if (bodyPart && force > 0) bodyPart->AddForce(direction.Normalized() * force, ForceMode::Impulse);
}

HUSH_REGISTER(HealthComponent) {
  type.Base<SceneScript>();
  type.Field("health", &HealthComponent::health);
  type.Field("maxHealth", &HealthComponent::maxHealth);
  type.Field("onDie", &HealthComponent::onDie);
  type.Field("onHurt", &HealthComponent::onHurt);
  type.Property("isDead", &HealthComponent::isDead);
  type.Property("WasUsedSuperHit", &HealthComponent::WasUsedSuperHit);
  type.Property("killedByPlayer", &HealthComponent::killedByPlayer);
  type.Op("Damage", &HealthComponent::Damage);
  type.Op("DamageNotByPlayer", &HealthComponent::DamageNotByPlayer);
  type.Op("Kill", &HealthComponent::Kill);
}

// Listeners remove themselves when disabled; a test that leaks one starts clean.
HUSH_STATIC_RESET(HealthComponent) { HealthComponent::onAnyDied.Clear(); }

}  // namespace hush
