/*
 * Keeps the player's hit points and turns the blow that uses them up into a single, final death,
 * announced through events.
 */
#include "platform/kit/PlayerAvatar.h"

#include "platform/engine/Registry.h"
#include "platform/math/Mathf.h"

namespace hush {

void PlayerAvatar::ApplyDamage(float amount) {
  if (_dead || invulnerable || amount <= 0) return;
  hitPoints -= amount;
  onDamaged.Invoke(amount);
  // Checked after onDamaged, so a listener that heals can still prevent the death. Hit points may
  // end below zero: 5 - 10 leaves -5.
  if (hitPoints <= 0) Die();
}

void PlayerAvatar::HealPlayer(float amount) {
  if (_dead || amount <= 0) return;
  hitPoints = Mathf::Min(hitPoints + amount, maxHitPoints);
}

void PlayerAvatar::Die() {
  // Set before the events, so listeners already see isDead.
  _dead = true;
  zoomed = false;
  onDeath.Invoke(*this);
  onDie.Invoke();
}

HUSH_REGISTER(PlayerAvatar) {
  type.Base<SceneScript>();
  type.Field("hitPoints", &PlayerAvatar::hitPoints);
  type.Field("maxHitPoints", &PlayerAvatar::maxHitPoints);
  type.Field("invulnerable", &PlayerAvatar::invulnerable);
  type.Field("zoomed", &PlayerAvatar::zoomed);
  type.Field("onDie", &PlayerAvatar::onDie);
  type.Property("isDead", &PlayerAvatar::isDead);
  type.Op("ApplyDamage", &PlayerAvatar::ApplyDamage);
  type.Op("HealPlayer", &PlayerAvatar::HealPlayer);
}

}  // namespace hush
