/*
 * Runs a single turn of the wheel, from use to shut water. RotateValve latches `click` for good
 * and raises `rot`; Update then moves `_angle` each frame until it reaches SHUT_ANGLE, and Shut
 * lowers `rot` and applies the results once.
 */
#include "residents/Valve.h"

#include "core/AchievementGiver.h"
#include "core/GameController.h"
#include "core/NoiseSource.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace hush {

void Valve::Start() { NoiseSource::WarnIfUnmarked(gameObject()); }

void Valve::RotateValve() {
  if (click) return;
  rot = click = true;
  // Without a wheel `_rest` stays zero, and the turn still runs from 0 to 90 and shuts the water.
  if (Transform* wheel = valve.Get()) _rest = wheel->localEulerAngles();
  _angle = _rest.x;
  if (AudioSource* source = water.Get()) source->PlayOneShot(valveClip, 1);
}

// A straight move of x alone in angle space, as far as this frame allows.
void Valve::Update() {
  if (!rot) return;
  // MoveTowards lands exactly on its target, which makes the equality test below reliable. From 30
  // at speed 20 the turn takes 3 seconds; from 180 it runs downward.
  _angle = Mathf::MoveTowards(_angle, SHUT_ANGLE, Time::deltaTime() * speed);
  if (Transform* wheel = valve.Get()) wheel->SetLocalEulerAngles({_angle, _rest.y, _rest.z});
  if (_angle == SHUT_ANGLE) Shut();
}

void Valve::Shut() {
  rot = false;
  for (const Ref<GameObject>& effect : disable)
    if (GameObject* o = effect.Get()) o->SetActive(false);
  if (AudioSource* source = water.Get()) source->Stop();
  // A yell may have cleared the flag even while the wheel was turning, so it is read only now.
  if (noiseCount) NoiseSource::SilenceOn(gameObject(), gameController.Get());
  AchievementGiver::Grant(WASHERS_ACHIEVEMENT);
}

HUSH_REGISTER(Valve) {
  type.Base<UsableItem>();
  type.Field("disable", &Valve::disable);
  type.Field("gameController", &Valve::gameController);
  type.Field("water", &Valve::water);
  type.Field("valve", &Valve::valve);
  type.Field("valveClip", &Valve::valveClip);
  type.Field("speed", &Valve::speed);
  type.Field("noiseCount", &Valve::noiseCount);
  type.Property("rot", &Valve::isTurning);
  type.Property("click", &Valve::isUsed);
  type.Property("turnedAngle", &Valve::turnedAngle);
  type.Op("RotateValve", &Valve::RotateValve);
}

}  // namespace hush
