#pragma once
// PlayerAvatar: the player's body as others see it: hit points, the zoom of
// the view and death. NPC attacks land here; at zero hit points the player is
// dead: the walker stops, the inventory drops what is in hand, onDie fires.
#include "platform/engine/CallList.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class PlayerAvatar : public SceneScript {
 public:
  // --- operations --------------------------------------------------------------
  // An attack on the player; ignored once dead.
  void ApplyDamage(float amount);
  void HealPlayer(float amount);

  // --- queries -----------------------------------------------------------------
  bool isDead() const { return _dead; }

  // --- scene-set fields ----------------------------------------------------------
  float hitPoints = 100;
  float maxHitPoints = 100;
  bool invulnerable = false;
  CallList onDie;

  // --- state the inventory and the weapons write ------------------------------------
  bool zoomed = false;
  Ref<GameObject> currentWeapon;

  // --- events --------------------------------------------------------------------
  Event<float> onDamaged;  // the amount taken
  Event<PlayerAvatar&> onDeath;

 private:
  void Die();
  bool _dead = false;
};

}  // namespace hush
