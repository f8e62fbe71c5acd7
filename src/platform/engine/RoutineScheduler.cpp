/*
 * Owns the frames of its routines and resumes them in the pass that suits their wait. Start takes
 * a frame over and runs it to its first wait, recorded through SetWait, SetOperationWait or
 * StartChild. The passes pick ready routines in ResumeWhere, and Resume hands finished or stopped
 * ones to Finish. Stopping destroys a suspended frame at once but leaves its entry in place;
 * Compact drops entries only when no resume is on the stack.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace hush {

// A coroutine_handle does not destroy its frame by itself, so suspended frames are freed here.
RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const SceneScript* owner, uint64_t parent) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  auto state = std::make_unique<RoutineState>();
  state->scheduler = this;
  state->id = _nextId++;
  state->handle = handle;
  state->owner = owner;
  state->parent = parent;
  // The promise and _byId hold raw pointers to the state; these survive growth of _routines
  // because each state has its own heap block.
  handle.promise().state = state.get();
  RoutineState& ref = *state;
  _byId.emplace(ref.id, &ref);
  _routines.push_back(std::move(state));
  Resume(ref);
  return ref.handle || ref.stopped ? RoutineHandle{ref.id} : RoutineHandle{};
}

// Ids start at 1, so an empty handle finds nothing; a stopped entry awaiting Compact counts as
// gone.
RoutineState* RoutineScheduler::Find(uint64_t id) const {
  auto it = _byId.find(id);
  return it == _byId.end() || it->second->stopped ? nullptr : it->second;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (RoutineState* state = Find(handle.id)) Kill(*state);
}

void RoutineScheduler::StopAllOf(const SceneScript* owner) {
  for (size_t i = 0; i < _routines.size(); ++i)
    if (_routines[i]->owner == owner && !_routines[i]->stopped) Kill(*_routines[i]);
}

void RoutineScheduler::StopAll() {
  for (size_t i = 0; i < _routines.size(); ++i)
    if (!_routines[i]->stopped) Kill(*_routines[i]);
  if (_depth == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return Find(handle.id) != nullptr; }

size_t RoutineScheduler::Count() const {
  return std::count_if(_routines.begin(), _routines.end(), [](const auto& r) { return !r->stopped; });
}

// A routine that stops itself is only marked; Resume frees it after it suspends.
void RoutineScheduler::Kill(RoutineState& state) {
  state.stopped = true;
  state.operation.reset();
  // Destroying a coroutine while it runs is undefined, so a running one keeps its handle until
  // Resume calls Finish, which comes back here with running cleared.
  if (!state.running && state.handle) {
    state.handle.destroy();
    state.handle = nullptr;
  }
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.wait = WaitKind::None;
  state.running = true;
  ++_depth;
  state.handle.resume();
  --_depth;
  state.running = false;
  if (state.stopped || state.handle.done()) Finish(state);
}

// Frees the frame and lets a parent waiting on this routine carry on at once.
void RoutineScheduler::Finish(RoutineState& state) {
  // Read before Kill, which sets stopped in either case.
  bool completed = !state.stopped;
  Kill(state);
  if (!completed || !state.parent) return;
  RoutineState* parent = Find(state.parent);
  // A child that finishes during its first run finds the parent not yet waiting; StartChild then
  // returns false, and the parent, still running, is not resumed twice.
  if (parent && parent->wait == WaitKind::Child && parent->child == state.id) Resume(*parent);
}

void RoutineScheduler::SetWait(RoutineState& state, WaitKind kind, double until) {
  state.wait = kind;
  state.until = until;
  switch (kind) {
    case WaitKind::NextFrame:
    case WaitKind::ScaledSeconds:
    case WaitKind::RealSeconds:
      // A wait set in frame 10 is ready in frame 11 at the earliest, even when its time has
      // already come.
      state.targetFrame = Time::frameCount() + 1;
      break;
    case WaitKind::FixedUpdate:
      // BeginFixedStep has already counted the current step: a wait set during step 7 targets 7,
      // one set after it 8. A routine waiting again inside the resume pass also gets 7, but its
      // slot has been visited, so it goes on after step 8.
      state.targetFrame = _phase == Phase::FixedStep ? _fixedSteps : _fixedSteps + 1;
      break;
    case WaitKind::EndOfFrame:
      state.targetFrame = _phase == Phase::EndOfFrame ? Time::frameCount() + 1 : Time::frameCount();
      break;
    default:
      state.targetFrame = 0;
  }
  state.child = 0;
}

void RoutineScheduler::SetOperationWait(RoutineState& state, AsyncOperationPtr op) {
  state.operation = std::move(op);
  state.wait = WaitKind::Operation;
}

bool RoutineScheduler::StartChild(RoutineState& parent, Routine child) {
  RoutineHandle handle = Start(std::move(child), parent.owner, parent.id);
  if (!IsRunning(handle)) return false;  // finished at once: the parent goes on
  parent.wait = WaitKind::Child;
  parent.child = handle.id;  // matched in Finish
  return true;
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
  switch (s.wait) {
    case WaitKind::NextFrame:
      return Time::frameCount() >= s.targetFrame;
    case WaitKind::ScaledSeconds:
      return Time::frameCount() >= s.targetFrame && Time::timeAsDouble() >= s.until;
    case WaitKind::RealSeconds:
      return Time::frameCount() >= s.targetFrame && Time::realtimeAsDouble() >= s.until;
    case WaitKind::Operation:
      return !s.operation || s.operation->IsDone();
    // Fixed-step and end-of-frame waits have their own passes, and a Child wait ends in Finish.
    default:
      return false;
  }
}

template <class Pred> void RoutineScheduler::ResumeWhere(Phase phase, Pred ready) {
  _phase = phase;
  // Routines started during the pass run at once on their own; only the ones
  // that were waiting when the pass began are considered.
  const size_t count = _routines.size();
  // Indexed, since a resumed routine may start others and reallocate the vector.
  for (size_t i = 0; i < count; ++i) {
    RoutineState& state = *_routines[i];
    if (!state.stopped && state.handle && ready(state)) Resume(state);
  }
  _phase = Phase::Other;
  Compact();
}

void RoutineScheduler::ResumeAfterFixedStep() {
  ResumeWhere(Phase::FixedStep, [this](const RoutineState& s) {
    return s.wait == WaitKind::FixedUpdate && _fixedSteps >= s.targetFrame;
  });
}

void RoutineScheduler::ResumeFramePass() {
  ResumeWhere(Phase::FramePass, [this](const RoutineState& s) { return Ready(s); });
}

void RoutineScheduler::ResumeEndOfFrame() {
  ResumeWhere(Phase::EndOfFrame, [](const RoutineState& s) {
    return s.wait == WaitKind::EndOfFrame && Time::frameCount() >= s.targetFrame;
  });
}

void RoutineScheduler::Compact() {
  // During a resume, callers up the stack still hold references to states.
  if (_depth > 0) return;
  std::erase_if(_routines, [this](const auto& r) {
    if (!r->stopped || r->running) return false;
    _byId.erase(r->id);
    return true;
  });
}

}  // namespace hush
