#pragma once
// HealthComponent: the health of a kit character (a neighbour, the killer,
// the zombie). Weapons call ApplyDamage. The blow that takes health from above
// 0 to 0 or below knocks the character out: it may spend the player's armed
// super hit (through a hook the game installs), makes the body go limp, then
// raises onDeath, the scene-wired onDie list and the process-wide onAnyDied,
// in that order; the score service listens to the last one.
#include <functional>

#include "platform/engine/CallList.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class Rigidbody;

class HealthComponent : public SceneScript {
 public:
  // --- operations --------------------------------------------------------------
  // One blow. `bodyPart` (may be null) is the rigid body that was struck; a
  // positive `force` pushes it along `direction`.
  void ApplyDamage(float damage, Vector3 direction, Vector3 attackerPosition, Transform* attacker, bool byPlayer,
                   bool explosion, Rigidbody* bodyPart, float force);
  // A player's blow of `damage` without direction (scenes, scripted tests).
  void Damage(float damage);
  // Harm the player did not deal (a fall, a body that drops out of the air):
  // a death from it never spends the player's armed super hit.
  void DamageNotByPlayer(float damage);
  // A player's blow of exactly the remaining health.
  void Kill();

  // --- queries -----------------------------------------------------------------
  bool isDead() const { return health <= 0; }
  // True once the killing blow spent an armed super hit; never cleared.
  bool WasUsedSuperHit() const { return _usedSuperHit; }
  bool killedByPlayer() const { return _killedByPlayer; }
  bool killedByExplosion() const { return _killedByExplosion; }

  // --- scene-set fields ----------------------------------------------------------
  float health = 100;
  float maxHealth = 100;
  CallList onDie;
  CallList onHurt;  // a blow that leaves the character standing

  // --- events --------------------------------------------------------------------
  Event<HealthComponent&> onDeath;
  static inline Event<HealthComponent&> onAnyDied;

  // The game's answer to "does this killing blow spend an armed super hit?".
  // Called once per death the player dealt, before any death event; true
  // means it was spent.
  static inline std::function<bool(HealthComponent&)> trySpendSuperHit;

 private:
  void Die(Vector3 direction, Rigidbody* bodyPart, float force);
  void GoLimp(Vector3 direction, Rigidbody* bodyPart, float force);

  bool _usedSuperHit = false;
  bool _killedByPlayer = false;
  bool _killedByExplosion = false;
};

}  // namespace hush
