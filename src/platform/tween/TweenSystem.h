#pragma once
// TweenSystem: runs every value tween and colour sequence of the current
// engine after Update and routines, by scaled game time (or real time when a
// tween asks). Each job is independent: several on one object never touch
// each other. Rules every job follows:
//  - a job made during a frame takes its first step on the next frame;
//  - a job with an owner object waits while the owner is inactive and stops
//    without another callback once the owner is destroyed;
//  - a cancelled job makes no further call, even later in the same frame.
// Game code uses the Tween and ColorTween facades rather than this class.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace hush {

struct TweenHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TweenHandle&) const = default;
};

class TweenSystem final : public EngineSystem {
 public:
  // Called with the seconds since the job's delay ran out; returns true when done.
  using Step = std::function<bool(double elapsed)>;
  struct Job {
    TweenHandle handle;
    Ref<GameObject> owner;
    bool hasOwner = false;
    float delay = 0;
    bool realTime = false;
    Step step;
    uint64_t madeInFrame = 0;
    double clock = 0;  // seconds stepped so far, delay included
    bool over = false;
  };

  static TweenSystem& Current();
  static TweenSystem* Find();

  void AfterUpdate() override;

  // --- jobs ------------------------------------------------------------------
  // `owner` may be null for a job that lives until it finishes or is cancelled.
  TweenHandle Add(GameObject* owner, float delay, bool realTime, Step step);
  void Cancel(TweenHandle handle);
  void CancelAll(const GameObject& owner);
  bool IsRunning(TweenHandle handle) const;
  size_t Count() const;

 private:
  // False when the job is over (finished, cancelled or orphaned).
  bool Advance(Job& job);
  Job* FindJob(TweenHandle handle);

  std::vector<Job> _jobs;
  std::vector<Job> _incoming;  // made since the last pass (steps may add jobs)
  uint32_t _nextId = 1;
};

}  // namespace hush
