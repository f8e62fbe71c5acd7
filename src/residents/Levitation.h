#pragma once
// Levitation: a body that floats up and down between two points, easing by a
// curve, until the fourth of the signals the scene wires to CounterDis()
// knocks it out. That blow comes from the haunting itself, not the player, so
// it spends no armed super hit; once it is out the body floats no more.
#include "platform/engine/SceneScript.h"
#include "platform/math/AnimationCurve.h"

namespace hush {

class HealthComponent;
class Rigidbody;

class Levitation : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Update() override;

  // --- operations ----------------------------------------------------------------
  void CounterDis();

  // --- queries -------------------------------------------------------------------
  int signals() const { return counter; }

  // --- scene-set fields ----------------------------------------------------------
  Ref<Transform> a;      // the upper end of the bobbing
  Ref<Transform> b;      // the lower end
  AnimationCurve curve;  // elapsed time to blend factor
  float speed = 1;
  Ref<HealthComponent> cd;
  Ref<Rigidbody> rb;  // the part that takes the final blow

 private:
  static constexpr int KNOCKOUT_SIGNAL = 4;
  static constexpr float KNOCKOUT_DAMAGE = 999;

  bool down = false;  // heading for b
  float time = 0;     // curve time since the last turn
  int counter = 0;
};

}  // namespace hush
