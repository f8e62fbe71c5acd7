#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include "platform/engine/SceneScript.h"
#include "platform/physics/BulletQueries.h"
#include "platform/physics/BulletWorld.h"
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

}  // namespace

void TriggerTracker::Update(BulletWorld& world) {
  FindPairs(world);
  _events.clear();
  auto oldIt = _pairs.begin();
  auto newIt = _now.begin();
  // Both lists are sorted: one walk finds what began, went on and ended.
  while (oldIt != _pairs.end() || newIt != _now.end()) {
    if (newIt == _now.end() || (oldIt != _pairs.end() && *oldIt < *newIt)) {
      if (!Doomed(*oldIt->trigger) && !Doomed(*oldIt->other))
        _events.push_back({Phase::Exit, oldIt->trigger, oldIt->other});
      ++oldIt;
    } else if (oldIt == _pairs.end() || *newIt < *oldIt) {
      _events.push_back({Phase::Enter, newIt->trigger, newIt->other});
      ++newIt;
    } else {
      _events.push_back({Phase::Stay, newIt->trigger, newIt->other});
      ++oldIt, ++newIt;
    }
  }
  std::swap(_pairs, _now);
  Dispatch();
}

void TriggerTracker::FindPairs(BulletWorld& world) {
  _now.clear();
  BulletQueries queries(world);
  for (const auto& t : world.colliders()) {
    if (!t->trigger || !t->object || !t->collider->isActiveAndEnabled() || Doomed(*t->collider)) continue;
    QueryFilter filter;
    filter.layers = &world.layers();
    filter.layer = t->collider->gameObject().layer();
    filter.skipStartInside = false;
    queries.Overlaps(*t->object, filter, TOUCH_TOLERANCE, _contacts);
    for (const OverlapContact& hit : _contacts)
      if (!SameThing(*t, *hit.record) && !Doomed(*hit.record->collider))
        _now.push_back({t->seq, hit.record->seq, t->collider, hit.record->collider});
  }
  std::sort(_now.begin(), _now.end());
}

void TriggerTracker::Forget(const Collider& collider) {
  std::erase_if(_pairs, [&](const Pair& p) { return p.trigger == &collider || p.other == &collider; });
}

// Calls go out from a snapshot: a callback may switch off, destroy or move
// anything, and later calls skip colliders that have left meanwhile.
void TriggerTracker::Dispatch() {
  for (const Event& e : _events) {
    Collider* trigger = e.trigger.Get();
    Collider* other = e.other.Get();
    if (!trigger || !other || !trigger->isActiveAndEnabled() || !other->isActiveAndEnabled()) continue;
    Deliver(e.phase, *trigger, *other);
    if (!trigger->isActiveAndEnabled() || !other->isActiveAndEnabled()) continue;
    Deliver(e.phase, *other, *trigger);
  }
}

// Every live script on the collider's object hears it, and on its rigid
// body's object when that is another one.
void TriggerTracker::Deliver(Phase phase, Collider& to, Collider& other) {
  GameObject* objects[2] = {&to.gameObject(), nullptr};
  if (Rigidbody* body = to.attachedRigidbody(); body && &body->gameObject() != objects[0])
    objects[1] = &body->gameObject();
  _scripts.clear();
  for (GameObject* object : objects)
    if (object)
      for (const auto& c : object->components())
        if (auto* s = dynamic_cast<SceneScript*>(c.get())) _scripts.emplace_back(s);
  for (const Ref<SceneScript>& ref : _scripts) {
    SceneScript* s = ref.Get();
    if (!s || !s->isActiveAndEnabled()) continue;
    switch (phase) {
      case Phase::Enter: s->OnTriggerEnter(other); break;
      case Phase::Stay: s->OnTriggerStay(other); break;
      case Phase::Exit: s->OnTriggerExit(other); break;
    }
  }
}

}  // namespace hush
