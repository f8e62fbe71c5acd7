#pragma once
// Keeps every running routine and resumes each at the frame-loop phase its
// wait names (see Routine.h). Stopping is safe from anywhere, including from
// inside the routine being stopped: its frame is freed once it has suspended.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Routine.h"

namespace hush {

class RoutineScheduler;

struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  uint64_t id = 0;
  Routine::Handle handle;
  const SceneScript* owner = nullptr;
  WaitKind wait = WaitKind::None;
  double until = 0;          // seconds, for the timed waits
  uint64_t targetFrame = 0;  // frame or physics step at which the wait may end
  AsyncOperationPtr operation;
  uint64_t parent = 0;  // routine waiting for this one to finish
  uint64_t child = 0;   // routine this one waits for (WaitKind::Child)
  bool running = false;
  bool stopped = false;
};

class RoutineScheduler {
 public:
  enum class Phase { Other, FixedStep, FramePass, EndOfFrame };

  ~RoutineScheduler();

  RoutineHandle Start(Routine routine, const SceneScript* owner, uint64_t parent = 0);
  void Stop(RoutineHandle handle);
  void StopAllOf(const SceneScript* owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;

  // Frame-loop entry points.
  void BeginFixedStep() {
    ++_fixedSteps;
    _phase = Phase::FixedStep;
  }
  void ResumeAfterFixedStep();
  void ResumeFramePass();
  void ResumeEndOfFrame();

  // Called by the awaitables.
  void SetWait(RoutineState& state, WaitKind kind, double until = 0);
  void SetOperationWait(RoutineState& state, AsyncOperationPtr op);
  bool StartChild(RoutineState& parent, Routine child);

 private:
  RoutineState* Find(uint64_t id) const;
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  void Kill(RoutineState& state);
  bool Ready(const RoutineState& state) const;
  template <class Pred> void ResumeWhere(Phase phase, Pred ready);
  void Compact();

  std::vector<std::unique_ptr<RoutineState>> _routines;
  std::unordered_map<uint64_t, RoutineState*> _byId;  // every routine in _routines, by id
  uint64_t _nextId = 1;
  uint64_t _fixedSteps = 0;
  Phase _phase = Phase::Other;
  int _depth = 0;  // nested resumes (a child finishing resumes its parent)
};

}  // namespace hush
