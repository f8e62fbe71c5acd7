// TriggerTracker: sections
//   1. pairs       which pairs carry over, which are tested again, what began and ended
//   2. tests       a moved trigger against the world, a moved object against nearby triggers
//   3. calls       the Enter / Stay / Exit calls and who hears them
#include "platform/physics/TriggerTracker.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>

#include "platform/engine/FrameProfile.h"
#include "platform/engine/SceneScript.h"
#include "platform/physics/BulletQueries.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/ChainKey.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace hush {
namespace {

// Surfaces that merely touch do not count, or a zone resting on a floor would
// flicker in and out with rounding.
constexpr float TOUCH_TOLERANCE = 1e-3f;

// An object destroyed this frame is already gone as far as triggers go.
bool Doomed(const Collider& c) { return c.gameObject().destroyPending(); }

bool SameThing(const ColliderRecord& a, const ColliderRecord& b) {
  return &a.collider->gameObject() == &b.collider->gameObject() || (a.attached && a.attached == b.attached);
}

// A trigger that looks for what is inside it this step.
bool Probes(const ColliderRecord& t) {
  return t.trigger && t.object && t.collider->isActiveAndEnabled() && !Doomed(*t.collider);
}

QueryFilter TriggerFilter(const BulletWorld& world, const ColliderRecord& trigger) {
  QueryFilter filter;
  filter.layers = &world.layers();
  filter.layer = trigger.collider->gameObject().layer();
  filter.skipStartInside = false;
  return filter;
}

// The box the broadphase keeps for an object: what a test of the whole world
// compares a trigger's bounds with before it looks closer.
const btDbvtVolume* BroadphaseBox(const btCollisionObject& object) {
  const auto* proxy = static_cast<const btDbvtProxy*>(object.getBroadphaseHandle());
  return proxy && proxy->leaf ? &proxy->leaf->volume : nullptr;
}

class NearbyTriggers final : public btBroadphaseAabbCallback {
 public:
  explicit NearbyTriggers(std::vector<ColliderRecord*>& out) : _out(out) {}
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() == COLLIDER_OBJECT)
      if (auto* c = static_cast<ColliderRecord*>(object->getUserPointer()); c->trigger) _out.push_back(c);
    return true;
  }

 private:
  std::vector<ColliderRecord*>& _out;
};

}  // namespace

// --- 1. pairs ----------------------------------------------------------------------

void TriggerTracker::Update(BulletWorld& world) {
  ProfileScope tests(FramePhase::TriggerTests);
  FindPairs(world);
  _events.clear();
  auto oldIt = _pairs.begin();
  auto newIt = _now.begin();
  // Both lists are sorted: one walk finds what began, went on and ended.
  while (oldIt != _pairs.end() || newIt != _now.end()) {
    if (newIt == _now.end() || (oldIt != _pairs.end() && *oldIt < *newIt)) {
      if (!Doomed(*oldIt->trigger->collider) && !Doomed(*oldIt->other->collider))
        _events.push_back({Phase::Exit, oldIt->trigger->collider, oldIt->other->collider});
      ++oldIt;
    } else if (oldIt == _pairs.end() || *newIt < *oldIt) {
      _events.push_back({Phase::Enter, newIt->trigger->collider, newIt->other->collider});
      ++newIt;
    } else {
      _events.push_back({Phase::Stay, newIt->trigger->collider, newIt->other->collider});
      ++oldIt, ++newIt;
    }
  }
  std::swap(_pairs, _now);
  ProfileScope calls(FramePhase::TriggerCalls);
  Dispatch(world);
}

// Last step's pairs stand unless a side moved or is going; the moved sides are
// tested again and their pairs merged back in order.
void TriggerTracker::FindPairs(BulletWorld& world) {
  const std::vector<ColliderRecord*>& moved = world.TakeMoved();
  _kept.clear();
  for (const Pair& p : _pairs)
    if (!p.trigger->moved && !p.other->moved && !Doomed(*p.trigger->collider) && !Doomed(*p.other->collider))
      _kept.push_back(p);
  _found.clear();
  _probed.clear();
  for (ColliderRecord* c : moved) {
    if (c->trigger) {
      if (Probes(*c)) TestTrigger(world, *c);
      continue;
    }
    btCollisionObject* object = c->part ? c->part->body.get() : c->object.get();
    if (!object || std::find(_probed.begin(), _probed.end(), object) != _probed.end()) continue;
    _probed.push_back(object);
    TestAgainstTriggers(world, *object);
  }
  world.ClearMoved();
  std::sort(_found.begin(), _found.end());
  _now.resize(_kept.size() + _found.size());
  std::merge(_kept.begin(), _kept.end(), _found.begin(), _found.end(), _now.begin());
}

void TriggerTracker::Add(ColliderRecord& trigger, const std::vector<OverlapContact>& contacts) {
  for (const OverlapContact& hit : contacts)
    if (!SameThing(trigger, *hit.record) && !Doomed(*hit.record->collider))
      _found.push_back({trigger.seq, hit.record->seq, &trigger, hit.record});
}

void TriggerTracker::Forget(const Collider& collider) {
  std::erase_if(_pairs,
                [&](const Pair& p) { return p.trigger->collider == &collider || p.other->collider == &collider; });
}

// --- 2. tests ------------------------------------------------------------------------

void TriggerTracker::TestTrigger(BulletWorld& world, ColliderRecord& trigger) {
  BulletQueries(world).Overlaps(*trigger.object, TriggerFilter(world, trigger), TOUCH_TOLERANCE, _contacts);
  Add(trigger, _contacts);
}

// The triggers that stayed put and whose bounds reach the moved object's
// broadphase box: the ones a test of each trigger against the world would
// have looked at closely.
void TriggerTracker::TestAgainstTriggers(BulletWorld& world, btCollisionObject& moved) {
  const btDbvtVolume* box = BroadphaseBox(moved);
  if (!box) return;
  _nearby.clear();
  NearbyTriggers nearby(_nearby);
  world.world().getBroadphase()->aabbTest(box->Mins(), box->Maxs(), nearby);
  BulletQueries queries(world);
  for (ColliderRecord* t : _nearby) {
    if (t->moved || !Probes(*t)) continue;
    btVector3 min, max;
    t->object->getCollisionShape()->getAabb(t->object->getWorldTransform(), min, max);
    if (!Intersect(btDbvtVolume::FromMM(min, max), *box)) continue;
    queries.Overlaps(*t->object, moved, TriggerFilter(world, *t), TOUCH_TOLERANCE, _contacts);
    Add(*t, _contacts);
  }
}

// --- 3. calls ------------------------------------------------------------------------

// Calls go out from a snapshot: a callback may switch off, destroy or move
// anything, and later calls skip colliders that have left meanwhile.
void TriggerTracker::Dispatch(BulletWorld& world) {
  for (const Event& e : _events) {
    Collider* trigger = e.trigger.Get();
    Collider* other = e.other.Get();
    if (!trigger || !other || !trigger->isActiveAndEnabled() || !other->isActiveAndEnabled()) continue;
    Deliver(world, e.phase, *trigger, *other);
    if (!trigger->isActiveAndEnabled() || !other->isActiveAndEnabled()) continue;
    Deliver(world, e.phase, *other, *trigger);
  }
}

namespace {

void AppendScripts(const GameObject& object, std::vector<Ref<SceneScript>>& out) {
  for (const auto& c : object.components())
    if (auto* s = dynamic_cast<SceneScript*>(c.get())) out.emplace_back(s);
}

// Every script on the collider's object hears it, and on its rigid body's
// object when that is another one. Returns that body.
Rigidbody* AppendReceivers(const Collider& collider, std::vector<Ref<SceneScript>>& out) {
  AppendScripts(collider.gameObject(), out);
  Rigidbody* body = collider.attachedRigidbody();
  if (!body || &body->gameObject() == &collider.gameObject()) return nullptr;
  AppendScripts(body->gameObject(), out);
  return body;
}

// The list is kept on the record and made again only when components,
// parents or bodies changed.
void RefreshReceivers(const BulletWorld& world, ColliderRecord& r) {
  const uint64_t key =
      ChainKey::Mix(ChainKey::Mix(ChainKey::Mix(ChainKey::SEED, Transform::hierarchyVersion()), world.bodyEpoch()),
                    static_cast<uint64_t>(r.collider->gameObject().componentsVersion()));
  const Rigidbody* body = r.receiversBody.Get();
  if (key == r.receiversKey && (!body || body->gameObject().componentsVersion() == r.receiversBodyVersion)) return;
  r.receiversKey = key;
  r.receivers.clear();
  Rigidbody* other = AppendReceivers(*r.collider, r.receivers);
  r.receiversBody.Reset(other);
  r.receiversBodyVersion = other ? other->gameObject().componentsVersion() : 0;
}

}  // namespace

void TriggerTracker::Deliver(BulletWorld& world, Phase phase, Collider& to, Collider& other) {
  _scripts.clear();
  if (ColliderRecord* record = to._record) {
    RefreshReceivers(world, *record);
    _scripts.assign(record->receivers.begin(), record->receivers.end());
  } else {
    AppendReceivers(to, _scripts);
  }
  // The list is copied: a call may switch the collider off and free its record.
  for (const Ref<SceneScript>& ref : _scripts) {
    SceneScript* s = ref.Get();
    if (!s || !s->isActiveAndEnabled()) continue;
    switch (phase) {
      case Phase::Enter:
        s->OnTriggerEnter(other);
        break;
      case Phase::Stay:
        s->OnTriggerStay(other);
        break;
      case Phase::Exit:
        s->OnTriggerExit(other);
        break;
    }
  }
}

}  // namespace hush
