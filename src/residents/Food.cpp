/*
 * Picks a clip for each kind of eating and plays it through the AudioSource on its own object; a
 * missing source or clip means silence.
 */
#include "residents/Food.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"

namespace hush {

void Food::Awake() { source.Reset(GetComponent<AudioSource>()); }

void Food::Eat(bool gl) { Play(gl ? glup : chomp); }

void Food::Eat() { Play(burp); }

void Food::Play(const std::shared_ptr<AudioClip>& clip) {
  if (AudioSource* s = source.Get(); s && clip) s->PlayOneShot(clip);
}

HUSH_REGISTER(Food) {
  type.Base<SceneScript>();
  type.Field("chomp", &Food::chomp);
  type.Field("burp", &Food::burp);
  type.Field("glup", &Food::glup);
  // Eat is overloaded, so the cast selects the version without arguments.
  type.Op("Burp", static_cast<void (Food::*)()>(&Food::Eat));
}

}  // namespace hush
