#pragma once
// PlayerPrefsSuperHitStorage: the super hit's charges and first-run flag in
// the preferences, under scene-set keys. Every write is saved at once, so a
// charge spent or earned survives a crash.
#include <string>

#include "platform/engine/SceneScript.h"
#include "superhit/ISuperHitStorage.h"

namespace hush {

// The same store without a scene object: the service's fallback.
class PrefsChargeStore : public ISuperHitStorage {
 public:
  PrefsChargeStore(std::string keyCharges, std::string keyFirstRun)
      : _keyCharges(std::move(keyCharges)), _keyFirstRun(std::move(keyFirstRun)) {}
  bool GetFirstRunDone() override;
  void SetFirstRunDone() override;
  bool TryLoadCharges(int32_t& charges) override;
  void SaveCharges(int32_t charges) override;

 private:
  std::string _keyCharges, _keyFirstRun;
};

class PlayerPrefsSuperHitStorage : public SceneScript, public ISuperHitStorage {
 public:
  bool GetFirstRunDone() override { return Store().GetFirstRunDone(); }
  void SetFirstRunDone() override { Store().SetFirstRunDone(); }
  bool TryLoadCharges(int32_t& charges) override { return Store().TryLoadCharges(charges); }
  void SaveCharges(int32_t charges) override { Store().SaveCharges(charges); }

  // --- scene-set fields ----------------------------------------------------------
  std::string _keyCharges = "superhit.charges";
  std::string _keyFirstRun = "superhit.first_run_done";

 private:
  PrefsChargeStore Store() const { return {_keyCharges, _keyFirstRun}; }
};

}  // namespace hush
