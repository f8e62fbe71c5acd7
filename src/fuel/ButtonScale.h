#pragma once
// ButtonScale: makes a HUD button pulse (between its own size and a tenth
// more) from the fuel warning or the empty tank until the tank is more than
// half full again. The pulse runs on real time, so it goes on while paused.
#include "platform/engine/Event.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class RectTransform;

class ButtonScale : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // --- operations (the fuel service's events) ----------------------------------------
  void OnWarn(float secondsLeft);
  void OnEmpty();
  void OnFuelChanged01(float f01);

  // --- scene-set fields ----------------------------------------------------------
  float speedScale = 0.2f;
  bool init = false;  // pulsing
  bool down = false;  // shrinking

 private:
  void Pulse();

  Ref<RectTransform> rt;
  Subscription<float> _onWarn;
  Subscription<> _onEmpty;
  Subscription<float> _onFuelChanged;
};

}  // namespace hush
