#pragma once
// TouchLookArea: turning the view by dragging. Every pointer that goes down
// inside the area on no other UI turns the view by how far it moves each
// frame, times `sensitivity` (degrees-ish per UI unit), until it lifts. It
// works with the mouse (pointer 0) and any number of fingers. Without a
// RectTransform the area is the whole screen. Pointers it holds do not count
// as "over UI" (Input::IsPointerOverUI).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/PointerHandler.h"

namespace hush {

class TouchLookArea final : public Component, public PointerHandler {
 public:
  // --- lifecycle -----------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;

  // --- operations ----------------------------------------------------------------
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event, bool releasedOver) override;
  bool FeedsInput() const override { return true; }
  bool WantsUnclaimed(Vector2 pixel) const override;

  // --- queries -------------------------------------------------------------------
  int activePointers() const { return static_cast<int>(_drags.size()); }

  // --- scene-set fields ------------------------------------------------------------
  float sensitivity = 0.2f;

 private:
  struct Drag {
    int pointerId;
    Vector2 last;
  };
  float PixelsPerUnit() const;

  std::vector<Drag> _drags;
};

}  // namespace hush
