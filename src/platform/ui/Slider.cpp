/*
 * Turns pointer positions into a value and the value into anchors. A press or drag goes through
 * ValueAt to SetValue, which constrains the number, redraws the fill and handle, and then tells
 * the listeners. Each path that stores a value here runs Constrain and then ShowValue, so what is
 * drawn matches what is stored.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hush {

void Slider::OnEnable() {
  Selectable::OnEnable();
  // A scene may hold a value outside the ends; it is corrected here without telling listeners.
  value = Constrain(value);
  ShowValue();
}

float Slider::Constrain(float v) const {
  // The ends may be given in reverse: minValue 10 and maxValue 0 still clamp to 0..10.
  const float lo = Mathf::Min(minValue, maxValue), hi = Mathf::Max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers ? Mathf::Round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
  value = Constrain(v);
  ShowValue();
}

void Slider::SetValue(float v) {
  const float before = value;
  SetValueWithoutNotify(v);
  // Compares after constraining: with wholeNumbers, going from 3 to 3.2 stores 3 again and nobody
  // is called.
  if (value == before) return;
  onValueChanged.Invoke(value);
  valueChanged.Invoke(value);
}

float Slider::normalizedValue() const {
  // Equal ends leave no span to measure along, so the value shows at the start.
  if (Mathf::Approximately(minValue, maxValue)) return 0;
  return Mathf::InverseLerp(minValue, maxValue, value);
}

// --- dragging ------------------------------------------------------------------

UIFrame Slider::DragFrame() const {
  // The handle's parent is preferred over the fill's; a part that is unset or has no parent is
  // passed over.
  for (const Ref<RectTransform>* part : {&handleRect, &fillRect})
    if (const RectTransform* rt = part->Get(); rt && rt->transform().parent())
      return RectTransform::FrameOf(rt->transform().parent()->gameObject());
  return RectTransform::FrameOf(gameObject());
}

float Slider::ValueAt(Vector2 pixel) const {
  const Rect area = DragFrame().ScreenRect();
  const int a = axis();
  const float length = area.size()[a];
  float t = length > 0 ? Mathf::Clamp01((pixel[a] - area.min()[a]) / length) : 0.0f;
  // Right to left over pixels 100..300, a pointer at 150 gives 0.25, turned into 0.75; with ends 0
  // and 10 the value is 7.5.
  if (reversed()) t = 1 - t;
  return Constrain(Mathf::Lerp(minValue, maxValue, t));
}

void Slider::DragTo(Vector2 pixel) {
  if (IsInteractable()) SetValue(ValueAt(pixel));
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  DragTo(event.position);
}

void Slider::OnPointerDrag(const PointerEvent& event) { DragTo(event.position); }

// --- visuals ---------------------------------------------------------------------

void Slider::ShowValue() {
  const int a = axis();
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    Image* image = fill->GetComponent<Image>();
    // A Filled image shows the share by its fill amount, so its rectangle is left alone; other
    // fills are resized through their anchors.
    if (image && image->type == Image::Type::Filled) {
      image->SetFillAmount(t);
    } else {
      Vector2 lo = Vector2::zero(), hi = Vector2::one();
      // A reversed fill grows from the far end: at 0.25 it spans 0.75..1 of its parent.
      if (reversed())
        lo[a] = 1 - t;
      else
        hi[a] = t;
      fill->SetAnchors(lo, hi);
    }
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    // Equal anchors pin the handle to one point along the axis, while across it the anchors span
    // the whole parent.
    lo[a] = hi[a] = reversed() ? 1 - t : t;
    handle->SetAnchors(lo, hi);
  }
}

HUSH_REGISTER(Slider) {
  type.Base<Selectable>();
  type.Field("minValue", &Slider::minValue);
  type.Field("maxValue", &Slider::maxValue);
  type.Field("value", &Slider::value);
  type.Field("wholeNumbers", &Slider::wholeNumbers);
  type.Field("direction", &Slider::direction);
  type.Field("onValueChanged", &Slider::onValueChanged);
  type.Field("fillRect", &Slider::fillRect);
  type.Field("handleRect", &Slider::handleRect);
  type.Op("SetValue", &Slider::SetValue);
  type.Op("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
  type.Op("SetNormalizedValue", &Slider::SetNormalizedValue);
  type.Property("normalizedValue", &Slider::normalizedValue);
}

}  // namespace hush
