#pragma once
// HatredMeter: the player's fury. Every scored success fills it to the top
// (Bump, from the score service) and it drains steadily; its value multiplies
// the next success's points and keeps a combo alive. Shows itself as a bar's
// horizontal scale and an icon that is visible while anything is left.
#include "platform/engine/Event.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class HatredMeter : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Update() override;

  // --- operations --------------------------------------------------------------
  // Fills the meter completely.
  void Bump();

  // --- queries -----------------------------------------------------------------
  float Value() const { return _value; }

  // --- scene-set fields ----------------------------------------------------------
  float _value = 0;  // 0..1
  float _drainPerSec = 0.25f;
  Ref<Transform> _bar;
  Ref<GameObject> _icon;

  // Raised with the new value on every draining frame and on every fill.
  Event<float> OnChanged;

 private:
  Vector3 _scale{1, 1, 1};
};

}  // namespace hush
