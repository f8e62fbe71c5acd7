#pragma once
// Internal to src/platform/physics: which colliders are inside which
// triggers, step by step, and the OnTriggerEnter / Stay / Exit calls that
// follow. A collider that leaves the world (disabled, deactivated,
// destroyed, from the moment Destroy is asked for) drops out of its pairs
// without an Exit; coming back is a fresh Enter.
//
// Only what moved is tested again: a moved trigger against the whole world,
// a moved collider or body against the triggers around it. A pair whose two
// sides stayed put keeps last step's answer, which is what a new test would
// have said, so the cost of a step follows what moves, not what exists.
#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/physics/BulletQueries.h"

namespace hush {

class BulletWorld;
class Collider;
class SceneScript;
struct ColliderRecord;

class TriggerTracker {
 public:
  // Finds this step's overlaps and calls the scripts of both objects.
  void Update(BulletWorld& world);
  void Forget(const Collider& collider);

 private:
  struct Pair {
    uint64_t triggerSeq = 0, otherSeq = 0;  // the order calls go out in
    ColliderRecord* trigger = nullptr;
    ColliderRecord* other = nullptr;
    bool operator<(const Pair& o) const {
      return triggerSeq != o.triggerSeq ? triggerSeq < o.triggerSeq : otherSeq < o.otherSeq;
    }
  };
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    Phase phase;
    Ref<Collider> trigger, other;
  };

  void FindPairs(BulletWorld& world);
  void TestTrigger(BulletWorld& world, ColliderRecord& trigger);
  void TestAgainstTriggers(BulletWorld& world, btCollisionObject& moved);
  void Add(ColliderRecord& trigger, const std::vector<OverlapContact>& contacts);
  void Dispatch(BulletWorld& world);
  void Deliver(BulletWorld& world, Phase phase, Collider& to, Collider& other);

  std::vector<Pair> _pairs;  // sorted
  // Reused every step so steady stepping does not allocate.
  std::vector<Pair> _kept, _found, _now;
  std::vector<Event> _events;
  std::vector<OverlapContact> _contacts;
  std::vector<ColliderRecord*> _nearby;
  std::vector<const btCollisionObject*> _probed;
  std::vector<Ref<SceneScript>> _scripts;
};

}  // namespace hush
