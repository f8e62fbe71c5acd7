#pragma once
// Graphic: the base of everything the UI draws (Text, Image). It holds the
// colour and whether pointers hit it; UISystem walks the canvases to lay
// graphics out in draw order, and the renderer draws the resulting list.
// What a renderer shows as opacity is EffectiveAlpha: the colour's alpha,
// times this graphic's own fade level (CrossFadeAlpha), times every
// CanvasGroup above it.
#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UIFrame.h"

namespace hush {

class Canvas;
struct UIDrawItem;

class Graphic : public Component {
 public:
  // --- operations ----------------------------------------------------------------
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }
  // The fade level kept apart from the colour, so tinting and fading do not
  // fight over the colour's alpha.
  void SetRendererAlpha(float alpha) { _rendererAlpha = Mathf::Clamp01(alpha); }
  // Fades the fade level from where it is to `alpha` over `duration` seconds
  // of game time (real time when ignoreTimeScale).
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  // --- queries -------------------------------------------------------------------
  float rendererAlpha() const { return _rendererAlpha; }
  float EffectiveAlpha() const;
  // The same, given what the CanvasGroups above it multiply to.
  float AlphaUnder(float groupAlpha) const { return Mathf::Clamp01(color.a) * _rendererAlpha * groupAlpha; }
  UIFrame ScreenFrame() const;
  Rect ScreenRect() const { return ScreenFrame().ScreenRect(); }
  // The root canvas this graphic is drawn on, or null (then it is not drawn).
  Canvas* canvas() const;
  // Fills the kind-specific part of a draw item (kind, text or sprite data).
  virtual void Describe(UIDrawItem& item) const = 0;

  // --- scene-set fields ------------------------------------------------------------
  Color color = Color::white();
  bool raycastTarget = true;

 private:
  float _rendererAlpha = 1;
};

}  // namespace hush
