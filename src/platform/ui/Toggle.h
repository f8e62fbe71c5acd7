#pragma once
// Toggle: an on/off switch (sound, music, vibration in the settings menu).
// A click flips it; its graphic (the check mark) shows only while it is on.
// onValueChanged hands the new state to wired calls that have no "arg";
// code listens on valueChanged.
#include "platform/engine/CallList.h"
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace hush {

class Toggle final : public Selectable {
 public:
  // --- lifecycle -----------------------------------------------------------------
  void OnEnable() override;

  // --- operations ----------------------------------------------------------------
  // Changes the state; listeners hear of it only when it really changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  // A click: flips the state when the toggle can be used.
  bool Submit() override;
  void OnPointerUp(const PointerEvent& event, bool releasedOver) override;

  // --- scene-set fields ------------------------------------------------------------
  bool isOn = true;
  CallList onValueChanged;
  Ref<Graphic> graphic;  // shown while on

  Event<bool> valueChanged;

 private:
  void ShowState();
};

}  // namespace hush
