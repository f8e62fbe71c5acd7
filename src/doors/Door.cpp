#include "doors/Door.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/tween/Tween.h"

namespace hush {

void Door::Start() { _startLocalPos = transform().localPosition(); }

// The tween dies with the door's object; the door itself is asked for through a
// weak reference, in case it is removed alone.
TweenFunctions Door::Slide(void (Door::*update)(float), void (Door::*complete)()) {
  Ref<Door> self(this);
  TweenFunctions functions{.onUpdate = [self, update](float f) {
    if (Door* door = self.Get()) (door->*update)(f);
  }};
  if (complete)
    functions.onComplete = [self, complete] {
      if (Door* door = self.Get()) (door->*complete)();
    };
  return functions;
}

// Opening never looks at the current state: the lift may re-open a closing door.
void Door::OpenDoor() {
  Tween::Cancel(_slide);
  _slide = Tween::Value(gameObject(), 0, -translateValue, easeTime, ease, Slide(&Door::UpdateOpenDoor, &Door::EndOpen));
  PlaySound();
  _doorClosed = false;
}

void Door::CloseDoor() {
  if (_doorClosed) return;
  StopAllRoutines();
  StartClosing();
}

// The axis is turned into world space but added to the local position: with
// an unturned parent (the lift's doors) the two agree.
void Door::UpdateOpenDoor(float f) { transform().SetLocalPosition(_startLocalPos + SlideAxis() * f); }

void Door::UpdateCloseDoor(float f) { transform().SetLocalPosition(_endLocalPos + SlideAxis() * f); }

void Door::EndOpen() {
  _endLocalPos = transform().localPosition();
  StartRoutine(WaitToClose());
}

Routine Door::WaitToClose() {
  co_await WaitForSeconds(waitTime);
  StartClosing();
}

// Closing slides back from wherever the door is, so a door called shut halfway
// open (a floor chosen as the lift's doors open) returns only the way it came.
void Door::StartClosing() {
  Tween::Cancel(_slide);
  _endLocalPos = transform().localPosition();
  const Vector3 axis = SlideAxis();
  const float back = -Vector3::Dot(_endLocalPos - _startLocalPos, axis) / Vector3::Dot(axis, axis);
  _slide = Tween::Value(gameObject(), 0, back, easeTime, ease, Slide(&Door::UpdateCloseDoor, nullptr));
  PlaySound();
  _doorClosed = true;
}

void Door::PlaySound() const {
  if (AudioSource* source = GetComponent<AudioSource>()) source->Play();
}

Vector3 Door::SlideAxis() const { return transform().TransformDirection(direction); }

HUSH_REGISTER(Door) {
  type.Base<SceneScript>();
  type.Field("translateValue", &Door::translateValue);
  type.Field("easeTime", &Door::easeTime);
  type.Field("ease", &Door::ease);
  type.Field("waitTime", &Door::waitTime);
  type.Field("direction", &Door::direction);
  type.Property("doorClosed", &Door::doorClosed);
  type.Op("OpenDoor", &Door::OpenDoor);
  type.Op("CloseDoor", &Door::CloseDoor);
  type.Op("UpdateOpenDoor", &Door::UpdateOpenDoor);
  type.Op("UpdateCloseDoor", &Door::UpdateCloseDoor);
  type.Op("EndOpen", &Door::EndOpen);
}

}  // namespace hush
