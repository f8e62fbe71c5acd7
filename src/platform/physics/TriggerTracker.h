#pragma once
// Internal to src/platform/physics: which colliders are inside which
// triggers, step by step, and the OnTriggerEnter / Stay / Exit calls that
// follow. A collider that leaves the world (disabled, deactivated,
// destroyed) drops out of its pairs without an Exit; coming back is a fresh Enter.
#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"

namespace hush {

class BulletWorld;
class Collider;
struct ColliderRecord;

class TriggerTracker {
public:
  // Finds this step's overlaps and calls the scripts of both objects.
  void Update(BulletWorld& world);
  void Forget(const Collider& collider);
  size_t pairCount() const { return _pairs.size(); }

private:
  struct Pair {
    uint64_t triggerSeq = 0, otherSeq = 0;  // the order calls go out in
    Collider* trigger = nullptr;
    Collider* other = nullptr;
    bool operator<(const Pair& o) const {
      return triggerSeq != o.triggerSeq ? triggerSeq < o.triggerSeq : otherSeq < o.otherSeq;
    }
  };
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    Phase phase;
    Ref<Collider> trigger, other;
  };

  std::vector<Pair> FindPairs(BulletWorld& world) const;
  static void Dispatch(const std::vector<Event>& events);
  static void Deliver(Phase phase, Collider& to, Collider& other);

  std::vector<Pair> _pairs;  // sorted
};

}  // namespace hush
