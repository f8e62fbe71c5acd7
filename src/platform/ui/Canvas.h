#pragma once
// Canvas: the root of a tree of UI elements drawn over the game view. It
// fills the screen and sets how many pixels one UI unit is, so a HUD laid out
// for the reference resolution looks the same on any window. Canvases draw in
// order of sortingOrder; UISystem keeps the live ones. A canvas below another
// canvas is laid out, scaled and sorted as part of the outer one.
#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UIFrame.h"

namespace hush {

class Canvas final : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  // --- lifecycle ---------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;

  // --- queries -------------------------------------------------------------------
  // Pixels per UI unit at the current screen size.
  float scaleFactor() const;
  // The screen measured in UI units.
  Vector2 size() const;
  // True when no enabled canvas sits above this one.
  bool isRootCanvas() const;
  // The outermost enabled canvas this one belongs to (itself when it is a root).
  const Canvas& rootCanvas() const;
  // The whole screen in this canvas's units, pivot at its centre.
  UIFrame RootFrame() const;
  // The enabled root canvas that `object` is drawn on, or null.
  static Canvas* RootOf(const GameObject& object);

  // --- scene-set fields ------------------------------------------------------------
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1280, 720};
  // 0 scales with the screen's width, 1 with its height, between them a
  // logarithmic blend, so a wider or a taller window shrinks nothing twice.
  float matchWidthOrHeight = 0.5f;
  float constantScaleFactor = 1;  // pixels per unit in ConstantPixelSize mode
  int sortingOrder = 0;
};

}  // namespace hush
