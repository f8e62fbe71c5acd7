#include "platform/engine/SceneScript.h"

#include "platform/engine/Engine.h"

namespace hush {

SceneScript::~SceneScript() {
  if (Engine::HasCurrent()) Engine::Current().routines().StopAllOf(this);
}

// A routine asked for on an inactive object does not start, as the object
// could never resume it.
RoutineHandle SceneScript::StartRoutine(Routine routine) {
  if (!gameObject().activeInHierarchy() || gameObject().destroyPending()) return {};
  return Engine::Current().routines().Start(std::move(routine), this);
}

void SceneScript::StopRoutine(RoutineHandle& handle) {
  Engine::Current().routines().Stop(handle);
  handle = {};
}

void SceneScript::StopAllRoutines() { Engine::Current().routines().StopAllOf(this); }

bool SceneScript::HandleAnimatorMove() {
  _keepsDefaultAnimatorMove = false;
  OnAnimatorMove();
  return !_keepsDefaultAnimatorMove;
}

bool SceneScript::IsRoutineRunning(RoutineHandle handle) const {
  return Engine::Current().routines().IsRunning(handle);
}

}  // namespace hush
