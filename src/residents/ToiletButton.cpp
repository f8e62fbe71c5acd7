#include "residents/ToiletButton.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/services/Analytics.h"

namespace hush {

void ToiletButton::WashOff() {
  if (alreadyRing) return;
  AudioSource* source = GetComponent<AudioSource>();
  if (source) source->Play();
  Analytics::CustomEvent(EVENT);
  StartRoutine(Flushing(source && source->clip ? source->clip->length() : 0.0f));
}

// Locked for the clip's length in game time, so a paused game keeps it locked.
Routine ToiletButton::Flushing(float seconds) {
  alreadyRing = true;
  co_await WaitForSeconds(seconds);
  alreadyRing = false;
}

HUSH_REGISTER(ToiletButton) {
  type.Base<UsableItem>();
  type.Property("alreadyRing", &ToiletButton::isFlushing);
  type.Op("WashOff", &ToiletButton::WashOff);
}

}  // namespace hush
