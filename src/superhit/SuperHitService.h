#pragma once
// SuperHitService: the player's super power hit. It keeps the persistent
// count of charges (at most MaxCharges), grants one on the very first run,
// arms a charge when the HUD's fist is tapped (the charge leaves the count at
// once) and lets the kit's killing blow spend it, which makes that knock-out
// score Superhit. Rewarded advertisements add charges back through the HUD.
// One per playable scene; the hub's superHit reference.
#include <cstdint>
#include <memory>
#include <string>

#include "core/SuperHitSource.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneScript.h"
#include "superhit/PlayerPrefsSuperHitStorage.h"

namespace hush {

class SuperHitService : public SuperHitSource {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Awake() override;

  // --- operations --------------------------------------------------------------
  // Arms one charge; false while armed or without charges.
  bool TryPrepare();
  // Spends the armed charge; false when none is armed.
  bool TryConsume() override;
  // One charge more, unless at the maximum.
  bool TryRefillOne();
  void ForceSetCharges(int32_t value);
  // Stores and announces `newValue` as it is; callers check the maximum.
  void SetCharges(int32_t newValue);

  // --- queries -----------------------------------------------------------------
  int32_t Charges() const { return _charges; }
  int32_t MaxCharges() const { return _maxCharges; }
  bool IsReady() const override { return _isReady; }

  // --- scene-set fields ----------------------------------------------------------
  int32_t _maxCharges = 4;
  int32_t _defaultChargesOnFirstRun = 1;
  Ref<Component> _storageBehaviour;  // any component that implements ISuperHitStorage
  std::string _fallbackKeyCharges = "superhit.charges";
  std::string _fallbackKeyFirstRun = "superhit.first_run_done";

  // --- events --------------------------------------------------------------------
  Event<int32_t, int32_t> OnChargesChanged;  // previous, current
  Event<bool> OnFistChargedChanged;          // armed or not

 private:
  class FallbackPlayerPrefsStorage : public PrefsChargeStore {
    using PrefsChargeStore::PrefsChargeStore;
  };

  ISuperHitStorage& Storage();
  int32_t Clamped(int32_t value) const;

  ISuperHitStorage* _storage = nullptr;  // the scene's component, or _fallback
  std::unique_ptr<FallbackPlayerPrefsStorage> _fallback;
  Ref<Component> _storageOwner;  // the component behind _storage, while it lives
  int32_t _charges = 0;
  bool _isReady = false;  // never stored: every scene starts unarmed
};

}  // namespace hush
