#pragma once
// RectTransform: the layout of a UI element, beside its object's Transform.
// The parent chain is the Transform hierarchy: an element is placed inside the
// rectangle of the nearest ancestor that has a RectTransform (or fills its
// root canvas). Anchors are fractions of that parent rectangle (0,0 its
// lower-left corner); the pivot is the point of the element that
// anchoredPosition places, measured from the anchors' reference point.
// The Transform's local scale (x, y) scales the element about its pivot, so a
// popup can "pop"; its position and rotation take no part in UI layout.
//
// Rectangles are computed on demand from the current fields and screen size;
// nothing is cached, so a read right after a write is always current.
// Screen rectangles are in pixels, origin at the screen's bottom-left corner.
#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UIFrame.h"

namespace hush {

class Canvas;
class GameObject;

class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // --- operations ----------------------------------------------------------------
  void SetAnchoredPosition(Vector2 position) { anchoredPosition = position; }
  void SetSizeDelta(Vector2 delta) { sizeDelta = delta; }
  void SetPivot(Vector2 value) { pivot = value; }
  void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min, anchorMax = max; }
  // Edges measured from the anchors: lower-left and upper-right.
  void SetOffsetMin(Vector2 offset);
  void SetOffsetMax(Vector2 offset);
  // Fills the parent rectangle, inset by nothing.
  void StretchToParent();
  // Makes the element `size` units long on one axis, keeping anchors and pivot.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Moves the element so that its pivot lands on this pixel.
  void SetPivotScreenPosition(Vector2 pixel);

  // --- queries -------------------------------------------------------------------
  // The element's rectangle in its own units, relative to its pivot.
  Rect rect() const { return ScreenFrame().rect; }
  // The element's rectangle in pixels (origin bottom-left, y up).
  Rect ScreenRect() const { return ScreenFrame().ScreenRect(); }
  Vector2 PivotScreenPosition() const { return ScreenFrame().origin; }
  bool ContainsScreenPoint(Vector2 pixel) const { return ScreenRect().Contains(pixel); }
  Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
  Vector2 offsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot); }
  // The root canvas this element is drawn on, or null outside any canvas.
  Canvas* canvas() const;

  UIFrame ScreenFrame() const;
  // This element's frame inside its parent's frame.
  UIFrame FrameIn(const UIFrame& parent) const;
  // The frame an object's UI content is laid out in: its own RectTransform's,
  // its root canvas's, or (for a plain object) its parent's.
  static UIFrame FrameOf(const GameObject& object);
  // The frame the children of `object`'s parent are laid out in.
  static UIFrame ParentFrameOf(const GameObject& object);

  // --- scene-set fields ------------------------------------------------------------
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};

 private:
  // The point of the parent rectangle that anchoredPosition is measured from.
  Vector2 AnchorReference(const Rect& parent) const;
};

}  // namespace hush
