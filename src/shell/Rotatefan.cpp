/*
 * Turns the transform cached by Start; at speed 5 and 60 frames a second that makes 300 degrees a
 * second.
 */
#include "shell/Rotatefan.h"

#include "platform/engine/Registry.h"

namespace hush {

void Rotatefan::Update() {
  if (Transform* t = _t.Get()) t->Rotate(Vector3{0, 0, speed});
}

HUSH_REGISTER(Rotatefan) {
  type.Base<SceneScript>();
  type.Field("speed", &Rotatefan::speed);
}

}  // namespace hush
