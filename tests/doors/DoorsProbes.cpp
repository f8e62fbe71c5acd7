// Registrations of the stand-ins DoorsWorld builds.
#include "DoorsWorld.h"
#include "platform/engine/Registry.h"

namespace hush {

HUSH_REGISTER(WeaponsProbe) {
  type.Base<SceneScript>();
  type.Field("currentWeapon", &WeaponsProbe::currentWeapon);
  type.Op("SelectWeapon", &WeaponsProbe::SelectWeapon);
  type.Op("PrevWeapon", &WeaponsProbe::PrevWeapon);
}

HUSH_REGISTER(CallProbe) {
  type.Base<SceneScript>();
  type.Op("ChangeGiving", &CallProbe::ChangeGiving);
  type.Op("Unlock", &CallProbe::Unlock);
  type.Op("GetAch", &CallProbe::GetAch);
  type.Op("Sound", &CallProbe::Sound);
}

HUSH_REGISTER(CakeProbe) {
  type.Base<SceneScript>();
  type.Op("HaveCake", &CakeProbe::HaveCake);
}

}  // namespace hush
