/*
 * Turns one pointer's offset from the pad's centre into a move vector. Follow and Release both end
 * in Write, which keeps the stored value, the input system and the knob in step.
 */
#include "platform/ui/TouchStick.h"

#include "platform/engine/Registry.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"

namespace hush {

float TouchStick::EffectiveRadius() const {
  if (radius > 0) return radius;
  const Rect r = RectTransform::FrameOf(gameObject()).rect.Normalized();
  return Mathf::Min(r.width, r.height) * 0.5f;
}

void TouchStick::OnPointerDown(const PointerEvent& event) {
  // Later fingers are ignored until this one lifts; their drags and ups fail the id check.
  if (_pointer >= 0) return;  // one finger steers at a time
  _pointer = event.pointerId;
  Follow(event.position);
}

void TouchStick::OnPointerDrag(const PointerEvent& event) {
  if (event.pointerId == _pointer) Follow(event.position);
}

void TouchStick::OnPointerUp(const PointerEvent& event, bool) {
  if (event.pointerId == _pointer) Release();
}

void TouchStick::OnDisable() {
  // Without this the last move would stay in force after the pad is gone.
  if (_pointer >= 0) Release();
}

void TouchStick::Follow(Vector2 pixel) {
  const UIFrame frame = RectTransform::FrameOf(gameObject());
  const float r = EffectiveRadius();
  const Vector2 offset = frame.ToLocal(pixel) - frame.rect.center();
  // With radius 50, an offset of 75 to the right gives 1.5, cut to 1; a pad without size gives
  // zero.
  Write(r > 0 ? Vector2::ClampMagnitude(offset / r, 1) : Vector2::zero());
}

void TouchStick::Release() {
  _pointer = -1;
  Write(Vector2::zero());
}

void TouchStick::Write(Vector2 v) {
  _value = v;
  if (_holder == 0) _holder = InputSystem::Current().NewHolder();
  InputSystem::SetMove(v, _holder);
  // The knob uses the clamped value, so it stops at the radius when the finger goes beyond it.
  if (RectTransform* k = knob.Get()) k->SetAnchoredPosition(v * EffectiveRadius());
}

HUSH_REGISTER(TouchStick) {
  type.Field("radius", &TouchStick::radius);
  type.Field("knob", &TouchStick::knob);
  type.Property("value", &TouchStick::value);
}

}  // namespace hush
