#pragma once
// SceneScript: the base of the game's script components. The engine calls the
// hooks at fixed moments of the frame loop (see Engine.h); Start runs once,
// before the component's first Update. Routines started here belong to it.
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace hush {

class Collider;

class SceneScript : public Component {
 public:
  ~SceneScript() override;

  // --- lifecycle hooks (beyond Component's) --------------------------------
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  // Overriding it takes root motion over from the animator (see HandleAnimatorMove).
  virtual void OnAnimatorMove() { _keepsDefaultAnimatorMove = true; }
  virtual void OnAnimatorIK(int /*layer*/) {}

  // --- routines --------------------------------------------------------------
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);  // also clears the handle
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

  // Calls OnAnimatorMove; false when the script does not override it, so the
  // animator applies its root motion itself.
  bool HandleAnimatorMove();

 private:
  friend class Engine;
  bool _started = false;
  bool _keepsDefaultAnimatorMove = false;
};

}  // namespace hush
