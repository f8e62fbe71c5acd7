#pragma once
// A subsystem the frame loop drives beside the scripts (physics, audio,
// animation, UI, tweens, input). Systems are created on first use and run in
// the order of Order(), lowest first, at the frame-loop phases they override.
namespace hush {

class Scene;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int Order() const { return 0; }

  virtual void FixedStep(float /*dt*/) {}   // after FixedUpdate: physics and trigger callbacks
  virtual void BeforeUpdate() {}            // input and UI events
  virtual void AfterUpdate() {}             // after Update and routines: tweens, timers
  virtual void Animate() {}                 // before LateUpdate: animators and IK
  virtual void EndFrame() {}                // after LateUpdate: audio state, render data
  virtual void OnSceneUnloading(Scene&) {}  // before a scene's objects are destroyed
  virtual void Shutdown() {}                // at exit, before any object is destroyed: end threads
};

}  // namespace hush
