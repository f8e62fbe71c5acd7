/*
 * Keeps one entry per pointer with its last position and feeds each movement since then to the
 * input system as a look change. The area registers as a background handler while enabled and
 * accepts only points inside its rectangle, if it has one.
 */
#include "platform/ui/TouchLookArea.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace hush {

void TouchLookArea::OnEnable() { Engine::Current().System<UISystem>().AddBackgroundHandler(*this); }

void TouchLookArea::OnDisable() {
  _drags.clear();
  if (UISystem* ui = Engine::Current().FindSystem<UISystem>()) ui->RemoveBackgroundHandler(*this);
}

bool TouchLookArea::WantsUnclaimed(Vector2 pixel) const {
  const RectTransform* area = GetComponent<RectTransform>();
  return !area || area->ContainsScreenPoint(pixel);
}

// Drags are measured in UI units, so a swipe turns as far on any window size.
float TouchLookArea::PixelsPerUnit() const {
  const float s = Mathf::Abs(RectTransform::FrameOf(gameObject()).scale.x);
  // A zero scale would divide by zero in the drag, so it counts as one.
  return s > 0 ? s : 1.0f;
}

void TouchLookArea::OnPointerDown(const PointerEvent& event) {
  // A repeated down for the same pointer replaces its entry; two entries would turn the view twice
  // per move.
  std::erase_if(_drags, [&](const Drag& d) { return d.pointerId == event.pointerId; });
  _drags.push_back({event.pointerId, event.position});
}

void TouchLookArea::OnPointerDrag(const PointerEvent& event) {
  for (Drag& d : _drags)
    if (d.pointerId == event.pointerId) {
      // With sensitivity 0.2 and 2 pixels per unit, a 30 pixel move adds 3.
      InputSystem::AddLook((event.position - d.last) * (sensitivity / PixelsPerUnit()));
      d.last = event.position;
    }
}

void TouchLookArea::OnPointerUp(const PointerEvent& event, bool) {
  OnPointerDrag(event);  // the last stretch before lifting still turns
  std::erase_if(_drags, [&](const Drag& d) { return d.pointerId == event.pointerId; });
}

HUSH_REGISTER(TouchLookArea) { type.Field("sensitivity", &TouchLookArea::sensitivity); }

}  // namespace hush
