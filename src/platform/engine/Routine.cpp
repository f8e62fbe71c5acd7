/*
 * Connects coroutines to the scheduler. A Routine owns its coroutine frame, and awaiting one moves
 * it to the scheduler as a child of the waiting routine. Awaiting a wait object instead records in
 * the scheduler what the routine is waiting for.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"
#include "platform/services/Log.h"

namespace hush {

// Staying suspended at the end keeps the frame alive, so the owner's destroy() remains valid.
std::suspend_always Routine::promise_type::final_suspend() noexcept { return {}; }

void Routine::promise_type::unhandled_exception() { Log::Error("a routine threw an exception and was stopped"); }

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = other._handle;
    other._handle = nullptr;
  }
  return *this;
}

// A routine created but never started still owns its frame.
Routine::~Routine() {
  if (_handle) _handle.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  RoutineState& state = *parent.promise().state;
  // The result decides the suspension: on false the parent carries on at once.
  return state.scheduler->StartChild(state, std::move(*this));
}

static RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }

void NextFrame::await_suspend(Routine::Handle h) const {
  StateOf(h).scheduler->SetWait(StateOf(h), WaitKind::NextFrame);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  // The deadline is fixed when the wait begins: 2 seconds awaited at time 10 end at 12 on the
  // scaled clock.
  StateOf(h).scheduler->SetWait(StateOf(h), WaitKind::ScaledSeconds, Time::timeAsDouble() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  StateOf(h).scheduler->SetWait(StateOf(h), WaitKind::RealSeconds, Time::realtimeAsDouble() + seconds);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
  StateOf(h).scheduler->SetWait(StateOf(h), WaitKind::FixedUpdate);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
  StateOf(h).scheduler->SetWait(StateOf(h), WaitKind::EndOfFrame);
}

void WaitForOperation::await_suspend(Routine::Handle h) const {
  StateOf(h).scheduler->SetOperationWait(StateOf(h), operation);
}

}  // namespace hush
