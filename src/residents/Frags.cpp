/*
 * Start launches a routine that waits `delay` seconds, then deactivates the listed fragments
 * without destroying them; references that are empty by then are skipped.
 */
#include "residents/Frags.h"

#include "platform/engine/Registry.h"

namespace hush {

void Frags::Start() { StartRoutine(HideLater()); }

Routine Frags::HideLater() {
  co_await WaitForSeconds(delay);
  for (const Ref<GameObject>& piece : frags)
    if (GameObject* o = piece.Get()) o->SetActive(false);
}

HUSH_REGISTER(Frags) {
  type.Base<SceneScript>();
  type.Field("frags", &Frags::frags);
  type.Field("delay", &Frags::delay);
}

}  // namespace hush
