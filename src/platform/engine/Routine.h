#pragma once
// Timed routines on C++20 coroutines.
//
//   Routine Blink() { co_await WaitForSeconds(2); light->SetEnabled(false); }
//   StartRoutine(Blink());
//
// StartRoutine runs the body at once up to its first wait. The frame loop then
// resumes it when the wait is over:
//   NextFrame               - the routine pass of the next frame
//   WaitForSeconds(s)       - the first routine pass at which scaled game time has advanced by s
//   WaitForSecondsRealtime  - the same in real (unscaled) time
//   WaitForFixedUpdate      - right after the next physics step
//   WaitForEndOfFrame       - the end of the current frame
//   an AsyncOperationPtr    - the first routine pass at which the operation is done
//   another Routine         - starts it as a child and waits until it finishes
// A routine ends with its owner: it is stopped when the owning script is
// destroyed or its object deactivated (not when only the script is disabled).
#include <coroutine>
#include <cstdint>
#include <memory>

#include "platform/engine/AsyncOperation.h"

namespace hush {

class SceneScript;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine to the scheduler; the Routine object is then empty.
  Handle Release() {
    Handle h = _handle;
    _handle = nullptr;
    return h;
  }

  // co_await of a routine starts it as a child of the awaiting one.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume() const noexcept {}

 private:
  Handle _handle;
};

// What StartRoutine returns; pass it to StopRoutine. Empty once stopped or done.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, FixedUpdate, EndOfFrame, Operation, Child };

// Every awaitable below records its wait on the routine and suspends it.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct NextFrame : WaitBase {
  void await_suspend(Routine::Handle h) const;
};

struct WaitForSeconds : WaitBase {
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
  float seconds;
};

struct WaitForSecondsRealtime : WaitBase {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
  float seconds;
};

struct WaitForFixedUpdate : WaitBase {
  void await_suspend(Routine::Handle h) const;
};

struct WaitForEndOfFrame : WaitBase {
  void await_suspend(Routine::Handle h) const;
};

struct WaitForOperation : WaitBase {
  explicit WaitForOperation(AsyncOperationPtr op) : operation(std::move(op)) {}
  bool await_ready() const noexcept { return !operation || operation->IsDone(); }
  void await_suspend(Routine::Handle h) const;
  AsyncOperationPtr operation;
};

// Lets a routine write `co_await someOperation;` for any shared_ptr to an operation.
template <class Op, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op>>>
WaitForOperation operator co_await(std::shared_ptr<Op> op) {
  return WaitForOperation(std::move(op));
}

}  // namespace hush
