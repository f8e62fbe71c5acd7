#pragma once
// Selectable: the base of UI controls a player presses (Button, Toggle,
// Slider, the touch buttons). It knows whether it can be used now and which
// visual state it is in, and tints its target graphic to match; the renderer
// shows that tint (UIDrawItem::tint). UISystem routes pointers to it and
// tracks hovering; Submit is the scripted press the headless runner uses.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/PointerHandler.h"

namespace hush {

class Graphic;

class Selectable : public Component, public PointerHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1 };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  // --- lifecycle -----------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;

  // --- operations ----------------------------------------------------------------
  void SetInteractable(bool value) { interactable = value; }
  // Chosen by the keys or the pad: shown as highlighted until unselected.
  void SetSelected(bool value) { _selected = value; }
  // Does what a click does. False when the control cannot be used now or a
  // click means nothing to it.
  virtual bool Submit() { return false; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event, bool releasedOver) override;

  // --- queries -------------------------------------------------------------------
  // Its own flag, every CanvasGroup above it, and live in the scene.
  bool IsInteractable() const;
  SelectionState currentState() const;
  // The colour for its target graphic in the current state (white without a tint).
  Color CurrentTint() const;
  // The graphic it tints: targetGraphic, else a Graphic on its own object.
  Graphic* TargetGraphic() const;
  bool isPointerInside() const { return _pointerInside; }
  bool isPressed() const { return _pressCount > 0; }
  bool isSelected() const { return _selected; }

  // --- scene-set fields ------------------------------------------------------------
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // a Graphic on the same object when not set

 private:
  friend class UISystem;
  int _pressCount = 0;          // pointers that went down on it and are still down
  bool _pointerInside = false;  // set by UISystem each frame
  bool _selected = false;
};

}  // namespace hush
