#pragma once
// ButtomScale: a menu button that pulses between its size and 15 % larger,
// with a spark that runs across it every two seconds. Real time, with a
// long frame counted as one of 17 ms, so a stall never makes it jump.
#include "platform/engine/SceneScript.h"
#include "platform/math/Vector3.h"

namespace hush {

class ButtomScale : public SceneScript {
 public:
  static constexpr float MAX_STEP = 0.017f;
  static constexpr float MAX_SCALE = 1.15f;
  static constexpr float SPARK_PERIOD = 2;

  void Start() override;
  void Update() override;

  // --- scene-set fields --------------------------------------------------------
  Ref<Transform> spark;
  float speedScale = 1;
  float speedSpark = 100;
  float point = 50;

  bool down = false;
  bool init = false;
  float t = 0;
  Vector3 loc{1, 1, 0};

 private:
  Routine InitAfterFrame();
  void Pulse(float d);
  void RunSpark(float d);

  Ref<Transform> _rt;
};

}  // namespace hush
