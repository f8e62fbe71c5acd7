/*
 * Computes where UI elements sit on the screen, and edits layout fields to reach a wanted place or
 * size. A query recurses through ParentFrameOf and FrameOf up to the root canvas's frame, or the
 * whole screen when there is none, and FrameIn then places each element inside its parent on the
 * way back down. The edits solve the same equations in reverse for anchoredPosition and sizeDelta.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Canvas.h"

namespace hush {

namespace {

bool IsRootCanvasObject(const GameObject& object) {
  const Canvas* c = object.GetComponent<Canvas>();
  return c && c->enabled() && c->isRootCanvas();
}

Vector2 PlanarScale(const Transform& t) { return {t.localScale().x, t.localScale().y}; }

}  // namespace

// --- layout ------------------------------------------------------------------

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vector2 lo = parent.min() + Vector2::Scale(anchorMin, parent.size());
  const Vector2 hi = parent.min() + Vector2::Scale(anchorMax, parent.size());
  // For a parent spanning -100 to 100, anchors 0.25 and 0.75 give -50 and 50; a pivot of 0.5 picks
  // 0.
  return lo + Vector2::Scale(hi - lo, pivot);
}

UIFrame RectTransform::FrameIn(const UIFrame& parent) const {
  const Rect& p = parent.rect;
  const Vector2 anchorSpan = Vector2::Scale(anchorMax - anchorMin, p.size());
  // Anchors 0 and 1 in a parent 200 wide with a sizeDelta of -20 give a width of 180.
  const Vector2 size = anchorSpan + sizeDelta;
  const Vector2 pivotInParent = AnchorReference(p) + anchoredPosition;
  UIFrame frame;
  frame.rect = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  frame.scale = Vector2::Scale(parent.scale, PlanarScale(transform()));
  frame.origin = parent.ToScreen(pivotInParent);
  return frame;
}

UIFrame RectTransform::ScreenFrame() const {
  // A root canvas takes its frame from the screen, so its own anchors, size and position are
  // ignored here.
  if (IsRootCanvasObject(gameObject())) return gameObject().GetComponent<Canvas>()->RootFrame();
  return FrameIn(ParentFrameOf(gameObject()));
}

UIFrame RectTransform::FrameOf(const GameObject& object) {
  if (IsRootCanvasObject(object)) return object.GetComponent<Canvas>()->RootFrame();
  if (const RectTransform* rt = object.GetComponent<RectTransform>()) return rt->FrameIn(ParentFrameOf(object));
  // A plain object passes its parent's frame through unchanged, without applying its own scale.
  return ParentFrameOf(object);
}

UIFrame RectTransform::ParentFrameOf(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  return parent ? FrameOf(parent->gameObject()) : UIFrame::WholeScreen();
}

Canvas* RectTransform::canvas() const { return Canvas::RootOf(gameObject()); }

// --- edits ---------------------------------------------------------------------

void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 delta = offset - offsetMin();
  sizeDelta -= delta;
  // Keeps the upper-right edge still: with pivot 0.5, a delta of 10 takes 10 off the size and
  // moves the pivot by 5.
  anchoredPosition += Vector2::Scale(delta, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 delta = offset - offsetMax();
  sizeDelta += delta;
  // The mirror case: the pivot moves by its own share of the growth, so the lower-left edge stays
  // put.
  anchoredPosition += Vector2::Scale(delta, pivot);
}

void RectTransform::StretchToParent() {
  anchorMin = Vector2::zero();
  anchorMax = Vector2::one();
  anchoredPosition = Vector2::zero();
  sizeDelta = Vector2::zero();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const float parentSize = ParentFrameOf(gameObject()).rect.size()[i];
  // Inverts the size sum in FrameIn: size 150 in a parent of 200 with anchors 0 and 0.5 needs a
  // sizeDelta of 50.
  sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetPivotScreenPosition(Vector2 pixel) {
  if (IsRootCanvasObject(gameObject())) return;  // a root canvas always covers the screen
  const UIFrame parent = ParentFrameOf(gameObject());
  anchoredPosition = parent.ToLocal(pixel) - AnchorReference(parent.rect);
}

HUSH_REGISTER(RectTransform) {
  type.Field("anchorMin", &RectTransform::anchorMin);
  type.Field("anchorMax", &RectTransform::anchorMax);
  type.Field("pivot", &RectTransform::pivot);
  type.Field("anchoredPosition", &RectTransform::anchoredPosition);
  type.Field("sizeDelta", &RectTransform::sizeDelta);
  type.Op("SetAnchoredPosition", &RectTransform::SetAnchoredPosition);
  type.Op("SetSizeDelta", &RectTransform::SetSizeDelta);
}

}  // namespace hush
