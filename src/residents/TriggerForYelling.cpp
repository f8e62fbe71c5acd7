/*
 * Keeps track of the one zone the player is in and carries out that zone's answer to a yell. The
 * trigger callbacks write the shared `tfy`, through which a shout finds its zone and calls Yell.
 * Calming and hushing run on every yell, while the counting is guarded by `noiseCount`, which is
 * also set on the paired zone. Scene links are resolved at the moment of use, so entries whose
 * objects are gone are passed over.
 */
#include "residents/TriggerForYelling.h"

#include "core/NoiseSource.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"
#include "platform/kit/HealthComponent.h"
#include "platform/physics/Collider.h"
#include "platform/services/Log.h"
#include "residents/RockSound.h"
#include "residents/Valve.h"
#include "residents/YellReactor.h"

namespace hush {
namespace {

// YellReactor is not a Component, so this casts across to it; an entry that is gone or does not
// implement it gives null.
YellReactor* ReactorOf(const Ref<Component>& entry) { return dynamic_cast<YellReactor*>(entry.Get()); }

}  // namespace

// --- presence ---------------------------------------------------------------------

void TriggerForYelling::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("Player")) tfy.Reset(this);
}

// Only the way out of the room clears the zone; stepping back into the room
// keeps it, so a yell from inside still reaches it.
void TriggerForYelling::OnTriggerExit(Collider& other) {
  // Leaving on another side keeps the zone: with Side::First and the zone at x 10, an exit at x
  // 9.5 clears it, one at 10.5 does not.
  if (other.CompareTag("Player") && LeftTheRoom(other.transform())) tfy.Reset();
}

bool TriggerForYelling::LeftTheRoom(const Transform& player) const {
  const Vector3 at = player.position(), here = transform().position();
  switch (side) {
    case Side::First:
      return at.x < here.x;
    case Side::Second:
      return at.z > here.z;
    case Side::Third:
      return at.x > here.x;
  }
  // A `side` outside the three values never ends the presence.
  return false;
}

// --- the yell -------------------------------------------------------------------------

void TriggerForYelling::Yell() {
  // These two come before the guard, so noise that has started again since the last yell is
  // stopped again.
  CalmResidents();
  Hush();
  if (noiseCount) return;
  DisableCountNoise();
  noiseCount = true;
  // The paired zone still calms and hushes on its own yells but skips its count.
  if (TriggerForYelling* other = second.Get()) other->noiseCount = true;
}

void TriggerForYelling::CalmResidents() {
  if (room == Room::Dogs) {
    for (const Ref<Component>& dog : dogs)
      if (YellReactor* reactor = ReactorOf(dog)) reactor->YellReaction();
    // A dog room leaves `pers` and `builder` untouched.
    return;
  }
  // Zeroes x and z but keeps the yaw, so the builder stands up facing the same way.
  if (Transform* tilted = builder.Get()) tilted->SetLocalEulerAngles({0, tilted->localEulerAngles().y, 0});
  for (const Ref<Animator>& resident : pers)
    if (Animator* a = resident.Get()) a->SetBool("Easy", true);
}

void TriggerForYelling::Hush() {
  for (const Ref<GameObject>& effect : particles)
    if (GameObject* o = effect.Get()) o->SetActive(false);
  for (const Ref<AudioSource>& noise : sounds)
    if (AudioSource* s = noise.Get(); s && s->isPlaying()) s->Stop();
}

// Every source of the room is counted here unless another road already did
// (a fed dog, a shut valve, music beaten silent, a broken marked prop); the
// order decides which count hands the player the key.
void TriggerForYelling::DisableCountNoise() {
  for (const Ref<Component>& dog : dogs) {
    // The reactor is told before the dog is silenced, so that calming it later does not count it a
    // second time.
    if (YellReactor* reactor = ReactorOf(dog)) reactor->NoiseCountedByYell();
    if (Component* d = dog.Get()) NoiseSource::SilenceOn(d->gameObject());
  }
  for (const Ref<NoiseSource>& marker : noises)
    if (NoiseSource* m = marker.Get()) {
      m->Silence();
      Destroy(*m);
    }
  for (const Ref<RockSound>& rock : rocks)
    if (RockSound* r = rock.Get()) {
      // The object's noise is counted on the next line, so the flag is set beforehand.
      r->off = true;
      NoiseSource::SilenceOn(r->gameObject());
    }
  if (Valve* tap = valve.Get()) {
    // Valve::Shut tests this flag, so turning the wheel later still stops the water without
    // another count.
    tap->noiseCount = false;
    NoiseSource::SilenceOn(tap->gameObject());
  }
  for (const Ref<HealthComponent>& character : characters)
    if (HealthComponent* h = character.Get()) {
      // Switches off the first death listener, since the character's noise is counted here; a
      // false result means there was none.
      if (!h->onDie.SwitchOffCall(0))
        Log::Warning(h->gameObject().name() + ": no death listener for the yell to switch off");
      NoiseSource::SilenceOn(h->gameObject());
    }
}

HUSH_REGISTER(TriggerForYelling) {
  type.Base<SceneScript>();
  type.Field("second", &TriggerForYelling::second);
  type.Field("side", &TriggerForYelling::side);
  type.Field("room", &TriggerForYelling::room);
  type.Field("pers", &TriggerForYelling::pers);
  type.Field("dogs", &TriggerForYelling::dogs);
  type.Field("sounds", &TriggerForYelling::sounds);
  type.Field("builder", &TriggerForYelling::builder);
  type.Field("particles", &TriggerForYelling::particles);
  type.Field("noises", &TriggerForYelling::noises);
  type.Field("rocks", &TriggerForYelling::rocks);
  type.Field("valve", &TriggerForYelling::valve);
  type.Field("characters", &TriggerForYelling::characters);
  type.Field("noiseCount", &TriggerForYelling::noiseCount);
  type.Op("Yell", &TriggerForYelling::Yell);
}

// `tfy` is static and would otherwise carry its value past the reset.
HUSH_STATIC_RESET(TriggerForYelling) { TriggerForYelling::tfy.Reset(); }

}  // namespace hush
