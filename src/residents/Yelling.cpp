/*
 * Polls the yell button and turns a press into the room's reaction, a random clip and a particle
 * burst. `t` is the cooldown that gates it all: while it is above zero the button is not looked
 * at.
 */
#include "residents/Yelling.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/kit/PlayerInput.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "residents/TriggerForYelling.h"

namespace hush {

void Yelling::Start() { source.Reset(GetComponent<AudioSource>()); }

void Yelling::Update() {
  if (t > 0) {
    t -= Time::deltaTime();
    // The frame that uses up the cooldown also ends here, so the next shout comes a frame later at
    // the earliest.
    return;
  }
  if (!YellHeld()) return;
  CheckRoom();  // the room falls quiet before the shout is heard
  Shout();
  if (ParticleSystem* burst = yellParticle.Get()) burst->Play();
  // Starts even when there was no zone, clip or voice.
  t = COOLDOWN;
}

void Yelling::CheckRoom() {
  if (TriggerForYelling* zone = TriggerForYelling::tfy.Get()) zone->Yell();
}

// The player's own input knows when the player is frozen (end screens).
bool Yelling::YellHeld() const {
  if (const PlayerInput* input = GetComponentInParent<PlayerInput>()) return input->Held(Input::YELL);
  // Used only when no PlayerInput sits on this object or above it.
  return Input::GetAction(Input::YELL);
}

void Yelling::Shout() {
  if (yells.empty()) {
    if (!_warnedNoYells) Log::Warning(gameObject().name() + ": no yell clips to shout");
    _warnedNoYells = true;
    return;
  }
  // `pick` indexes without a check; the empty list was turned away above, and with three clips it
  // must be 0, 1 or 2.
  const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(yells.size())));
  if (AudioSource* voice = source.Get()) voice->PlayOneShot(yells[pick]);
}

HUSH_REGISTER(Yelling) {
  type.Base<SceneScript>();
  type.Field("yells", &Yelling::yells);
  type.Field("yellParticle", &Yelling::yellParticle);
  type.Field("t", &Yelling::t);
  type.Op("CheckRoom", &Yelling::CheckRoom);
}

}  // namespace hush
