#pragma once
// FrameProfile: where the frames' time goes, by phase of the frame loop, so a
// slow frame is traced to its phase without a profiler (hush-sim --profile).
// Off unless one is installed; then every phase scope charges the wall time
// since the last switch to the phase that was running, so nested phases (the
// physics inside the systems' fixed step) are counted once, where they ran.
#include <array>
#include <cstdint>
#include <ostream>

namespace hush {

enum class FramePhase {
  Frame,         // the loop's own bookkeeping, outside every other phase
  FixedUpdate,   // scripts' FixedUpdate
  PhysicsSync,   // pushing moved colliders and bodies to Bullet
  PhysicsStep,   // Bullet's step and writing bodies back
  TriggerTests,  // finding which triggers hold what
  TriggerCalls,  // OnTriggerEnter / Stay / Exit
  FixedSystems,  // other systems' fixed step, routines after it
  StartScripts,  // Start of scripts that just went live
  BeforeUpdate,  // input and UI events
  Update,        // scripts' Update
  Routines,      // routines whose wait is over
  AfterUpdate,   // tweens and timers
  Animate,       // animators, OnAnimatorMove, OnAnimatorIK
  LateUpdate,    // scripts' LateUpdate
  EndFrame,      // audio state, particles, render lists
  EndOfFrame,    // end-of-frame routines, deferred destroys, scene loads
  COUNT
};

class FrameProfile {
 public:
  static constexpr int PHASES = static_cast<int>(FramePhase::COUNT);

  // The profile frames charge to, or null (then scopes cost one test).
  static FrameProfile* Active() { return _active; }
  static void SetActive(FrameProfile* profile);

  void CountFrame() { ++_frames; }
  long frames() const { return _frames; }
  int64_t Nanoseconds(FramePhase phase) const { return _ns[static_cast<int>(phase)]; }
  // A table: each phase's share, its time per frame, and the total with the
  // real-time factor at `fps` frames a second.
  void Print(std::ostream& out, float fps) const;
  static const char* Name(FramePhase phase);

 private:
  friend class ProfileScope;
  void Switch(FramePhase to);

  static inline FrameProfile* _active = nullptr;
  std::array<int64_t, PHASES> _ns{};
  FramePhase _current = FramePhase::Frame;
  int64_t _since = 0;
  long _frames = 0;
};

// Charges the time until it ends to `phase`, then returns to the phase before.
class ProfileScope {
 public:
  explicit ProfileScope(FramePhase phase) : _profile(FrameProfile::Active()) {
    if (!_profile) return;
    _previous = _profile->_current;
    _profile->Switch(phase);
  }
  ~ProfileScope() {
    if (_profile) _profile->Switch(_previous);
  }
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;

 private:
  FrameProfile* _profile;
  FramePhase _previous = FramePhase::Frame;
};

}  // namespace hush
