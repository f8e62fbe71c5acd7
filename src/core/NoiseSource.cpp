/*
 * Turns the silencing of an object into at most one count at the hub, guarded by a flag on the
 * marker.
 */
#include "core/NoiseSource.h"

#include "core/GameController.h"
#include "platform/engine/Registry.h"
#include "platform/services/Log.h"

namespace hush {

bool NoiseSource::Silence(GameController* hub) {
  if (!hub) hub = GameController::Instance.Get();
  // The flag stays clear when there is no hub, so a later call can still count this source.
  if (_silenced || !hub) return false;
  // Set before the hub is told, so a nested call during the count returns false.
  _silenced = true;
  hub->CountEliminatedNoiseSources();
  return true;
}

bool NoiseSource::SilenceOn(GameObject& object, GameController* hub) {
  NoiseSource* marker = object.GetComponent<NoiseSource>();
  return marker && marker->Silence(hub);
}

void NoiseSource::WarnIfUnmarked(const GameObject& object) {
  if (!object.GetComponent<NoiseSource>()) Log::Warning(object.name() + ": no NoiseSource marker, so it never counts");
}

HUSH_REGISTER(NoiseSource) {
  type.Base<SceneScript>();
  type.Property("silenced", &NoiseSource::silenced);
  // Scene wiring (a character's onDie list) counts at the current hub.
  type.Op("Silence", static_cast<bool (NoiseSource::*)()>(&NoiseSource::Silence));
}

}  // namespace hush
