/*
 * Runs the object through its phases with two latches: rotated ends the outward leg, move ends the
 * whole walk. Each turn takes a frame of its own, without a step.
 */
#include "shell/Presentation.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/math/Quaternion.h"

namespace hush {
namespace {

void TurnAboutVertical(Transform& t, float degrees) {
  // Multiplying on the left turns about the vertical of the surrounding space, not the object's
  // own axis.
  t.SetRotation(Quaternion::Euler(Vector3{0, degrees, 0}) * t.rotation());
}

}  // namespace

void Presentation::Update() {
  Transform& t = transform();
  // After the half turn this same local axis points back, so both legs share it.
  const Vector3 leftAxis = t.rotation() * Vector3{-1, 0, 0};
  const float step = Time::deltaTime() * speed;
  if (!rotated) {
    if (t.position().x < maxX && left) {
      t.Translate(leftAxis * step);
      return;
    }
    left = false;
    TurnAboutVertical(t, 180);
    rotated = true;
    return;
  }
  if (move) return;
  if (t.position().x > 0) {
    t.Translate(leftAxis * step);
    return;
  }
  TurnAboutVertical(t, -90);
  move = true;
}

HUSH_REGISTER(Presentation) {
  type.Base<SceneScript>();
  type.Field("left", &Presentation::left);
  type.Field("speed", &Presentation::speed);
  type.Field("maxX", &Presentation::maxX);
}

}  // namespace hush
