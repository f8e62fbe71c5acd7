#pragma once
// FuelCanPickup: a fuel can that fills the tank when anything walks into it.
// It is then gone: destroyed a second later, back after respawnSeconds, or
// (neither) at once available again, as the scene sets.
#include "platform/engine/CallList.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class AudioSource;
class Collider;
class ParticleSystem;

class FuelCanPickup : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

  // --- operations --------------------------------------------------------------
  void DoPickup();
  void Respawn() { MakeAvailable(); }
  void MakeAvailable();

  // --- queries -------------------------------------------------------------------
  bool IsAvailable() const { return _available; }

  // --- scene-set fields ----------------------------------------------------------
  bool consumeOnPickup = true;  // "Канистра расходуется при подборе."
  bool respawn = false;         // "Респавниться ли после подбора."
  float respawnSeconds = 30;    // game time, at least 0.5
  Ref<GameObject> modelRoot;    // the can's own object if not set
  Ref<ParticleSystem> pickupVfx;
  Ref<AudioSource> pickupSfx;
  CallList onPicked;  // "Событие на подбор (для HUD-тоста, ачивки и пр.)."

 private:
  void ShowModel(bool shown);
  Routine RespawnLater();
  Routine DestroyLater();

  Ref<Collider> _col;
  bool _available = true;
};

}  // namespace hush
