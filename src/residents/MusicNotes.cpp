/*
 * Reacts once to a collider tagged Player, hiding its own object and sending one analytics event.
 */
#include "residents/MusicNotes.h"

#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/services/Analytics.h"

namespace hush {

void MusicNotes::OnTriggerEnter(Collider& other) {
  if (_taken || !other.CompareTag("Player")) return;
  // Set before the object is switched off, so a repeated call returns early.
  _taken = true;
  gameObject().SetActive(false);
  Analytics::CustomEvent(EVENT_PREFIX + notesName);
}

HUSH_REGISTER(MusicNotes) {
  type.Base<SceneScript>();
  type.Field("name", &MusicNotes::notesName);
}

}  // namespace hush
