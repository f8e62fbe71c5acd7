/*
 * Passes each Broke call on to RockSound::DisableSound with true; with no RockSound set, a break
 * changes nothing here.
 */
#include "residents/DrumsBroken.h"

#include "platform/engine/Registry.h"
#include "residents/RockSound.h"

namespace hush {

void DrumsBroken::Broke() {
  if (RockSound* music = rs.Get()) music->DisableSound(true);
}

HUSH_REGISTER(DrumsBroken) {
  type.Base<SceneScript>();
  type.Field("rs", &DrumsBroken::rs);
  type.Op("Broke", &DrumsBroken::Broke);
}

}  // namespace hush
