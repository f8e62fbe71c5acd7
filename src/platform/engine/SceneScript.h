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
  virtual void OnAnimatorMove() {}
  virtual void OnAnimatorIK(int /*layer*/) {}

  // --- routines --------------------------------------------------------------
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);  // also clears the handle
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

private:
  friend class Engine;
  bool _started = false;
};

}  // namespace hush
