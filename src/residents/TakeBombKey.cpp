/*
 * Turns one use of the key into one count on the linked bomb, a pickup sound and the removal of
 * the key's object.
 */
#include "residents/TakeBombKey.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "residents/AtomicBomb.h"

namespace hush {

void TakeBombKey::Use() {
  if (take) return;
  // Set first, because the destroyed object lives on until the frame ends and a second use must
  // not count again.
  take = true;
  if (AtomicBomb* bomb = ab.Get()) ++bomb->keyCounter;
  if (AudioSource* s = source.Get(); s && clip) s->PlayOneShot(clip);
  Destroy(gameObject());
}

HUSH_REGISTER(TakeBombKey) {
  type.Base<UsableItem>();
  type.Field("source", &TakeBombKey::source);
  type.Field("clip", &TakeBombKey::clip);
  type.Field("ab", &TakeBombKey::ab);
  type.Field("take", &TakeBombKey::take);
}

}  // namespace hush
