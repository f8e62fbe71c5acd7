/*
 * Answers a graphic's questions about fade, place and canvas through other classes: UIAnimation
 * runs the cross-fade, CanvasGroup supplies the group alpha, RectTransform the frame and Canvas
 * the root.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIAnimation.h"

namespace hush {

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  UIAnimation::CrossFade(*this, alpha, duration, ignoreTimeScale);
}

// Colour alpha 0.5, fade level 0.5 and groups at 0.8 give 0.2.
float Graphic::EffectiveAlpha() const { return AlphaUnder(CanvasGroup::StateOf(gameObject()).alpha); }

UIFrame Graphic::ScreenFrame() const { return RectTransform::FrameOf(gameObject()); }

Canvas* Graphic::canvas() const { return Canvas::RootOf(gameObject()); }

HUSH_REGISTER(Graphic) {
  type.Field("color", &Graphic::color);
  type.Field("raycastTarget", &Graphic::raycastTarget);
  type.Op("SetColor", &Graphic::SetColor);
  type.Op("SetAlpha", &Graphic::SetAlpha);
  type.Property("effectiveAlpha", &Graphic::EffectiveAlpha);
}

}  // namespace hush
