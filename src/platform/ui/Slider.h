#pragma once
// Slider: a value between minValue and maxValue set by dragging along it
// (volume, sensitivity). A press jumps the value to the pointer, a drag
// follows it. The fill and handle rectangles are re-anchored to show the
// value, so the renderer draws them as plain images. onValueChanged hands
// the new value to wired calls that have no "arg"; code listens on valueChanged.
#include "platform/engine/CallList.h"
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIFrame.h"

namespace hush {

class RectTransform;

class Slider final : public Selectable {
 public:
  // Stored as integers in scene files: never renumber.
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  // --- lifecycle -----------------------------------------------------------------
  void OnEnable() override;

  // --- operations ----------------------------------------------------------------
  // Clamps (and rounds, with wholeNumbers); listeners hear only of real changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;

  // --- queries -------------------------------------------------------------------
  // Where the value lies between the ends, 0..1.
  float normalizedValue() const;
  // The value a pointer at this pixel would set.
  float ValueAt(Vector2 pixel) const;

  // --- scene-set fields ------------------------------------------------------------
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  CallList onValueChanged;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  Event<float> valueChanged;

 private:
  float Constrain(float v) const;
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  // The area a drag is measured across: the handle's or fill's container, else the slider.
  UIFrame DragFrame() const;
  void ShowValue();
  void DragTo(Vector2 pixel);
};

}  // namespace hush
