/*
 * Keeps the count and the flag as integers in PrefStore, calling Save after each write. The scene
 * component reaches the same code through a PrefsChargeStore built for each call.
 */
#include "superhit/PlayerPrefsSuperHitStorage.h"

#include "platform/engine/Registry.h"
#include "platform/services/PrefStore.h"

namespace hush {

bool PrefsChargeStore::GetFirstRunDone() { return PrefStore::Instance().GetInt(_keyFirstRun, 0) == 1; }

void PrefsChargeStore::SetFirstRunDone() {
  PrefStore::Instance().SetInt(_keyFirstRun, 1);
  PrefStore::Instance().Save();
}

bool PrefsChargeStore::TryLoadCharges(int32_t& charges) {
  const PrefStore& prefs = PrefStore::Instance();
  // The key's presence decides the result, so a saved 0 returns true and is not taken for a
  // missing count.
  charges = prefs.HasKey(_keyCharges) ? prefs.GetInt(_keyCharges, 0) : 0;
  return prefs.HasKey(_keyCharges);
}

void PrefsChargeStore::SaveCharges(int32_t charges) {
  PrefStore::Instance().SetInt(_keyCharges, charges);
  PrefStore::Instance().Save();
}

HUSH_REGISTER(PlayerPrefsSuperHitStorage) {
  type.Base<SceneScript>();
  type.Field("_keyCharges", &PlayerPrefsSuperHitStorage::_keyCharges);
  type.Field("_keyFirstRun", &PlayerPrefsSuperHitStorage::_keyFirstRun);
}

}  // namespace hush
