#pragma once
// TouchStick: the on-screen move pad. A pointer that goes down on it steers
// the player by its offset from the pad's centre, up to `radius` UI units
// for full speed (forward is up the screen), until it lifts. The optional
// knob follows the finger so the renderer can draw it as a plain image.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/PointerHandler.h"

namespace hush {

class RectTransform;

class TouchStick final : public Component, public PointerHandler {
 public:
  // --- lifecycle -----------------------------------------------------------------
  void OnDisable() override;

  // --- operations ----------------------------------------------------------------
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event, bool releasedOver) override;
  bool FeedsInput() const override { return true; }

  // --- queries -------------------------------------------------------------------
  // The stick's deflection, inside the unit circle (zero when released).
  Vector2 value() const { return _value; }
  // The radius in UI units: the field, or half the pad's smaller side when 0.
  float EffectiveRadius() const;

  // --- scene-set fields ------------------------------------------------------------
  float radius = 0;
  Ref<RectTransform> knob;

 private:
  void Follow(Vector2 pixel);
  void Release();
  void Write(Vector2 v);

  int _pointer = -1;  // the pointer steering it, -1 when none
  Vector2 _value;
  uint32_t _holder = 0;
};

}  // namespace hush
