#pragma once
// AdsDelayHost: the main thread's mailbox. The advertising SDK answers from
// its own thread, but game state may only be touched on the main thread, so
// any thread posts actions here and the host runs them once per frame, in the
// order they were posted. It can also run an action after a delay in real
// time, which keeps running while the game is paused. Booted once before the
// first scene and kept through every scene load.
#include <functional>
#include <memory>

#include "platform/engine/ActionQueue.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class AdsDelayHost : public SceneScript {
 public:
  using Action = std::function<void()>;

  // Creates the host (on its own object that survives scene loads) unless a live one exists.
  static void Boot();
  // The host, or null before Boot. Main thread only; other threads keep queue().
  static AdsDelayHost* I() { return _i.Get(); }

  // --- lifecycle ---------------------------------------------------------------
  void Update() override;
  void OnDestroy() override;

  // --- operations (any thread) ----------------------------------------------------
  // Queues the action for the next drain; an empty action is dropped.
  void Post(Action action);
  // At the next drain, starts waiting `seconds` of real time (one frame if 0 or
  // less), then runs the action.
  void InvokeLater(float seconds, Action action);

  // --- queries -----------------------------------------------------------------
  // The queue itself, for a thread that must post without touching the engine.
  const std::shared_ptr<ActionQueue>& queue() const { return _queue; }
  // Runs every queued action now; a throwing one is logged and the rest still run.
  void Drain();

 private:
  Routine RunLater(float seconds, Action action);

  static inline Ref<AdsDelayHost> _i;
  std::shared_ptr<ActionQueue> _queue = std::make_shared<ActionQueue>();
};

}  // namespace hush
