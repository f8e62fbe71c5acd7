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

bool SameThing(const ColliderRecord& a, const ColliderRecord& b) {
  return &a.collider->gameObject() == &b.collider->gameObject() || (a.attached && a.attached == b.attached);
}

}  // namespace

void TriggerTracker::Update(BulletWorld& world) {
  std::vector<Pair> now = FindPairs(world);
  std::vector<Event> events;
  auto oldIt = _pairs.begin();
  auto newIt = now.begin();
  // Both lists are sorted: one walk finds what began, went on and ended.
  while (oldIt != _pairs.end() || newIt != now.end()) {
    if (newIt == now.end() || (oldIt != _pairs.end() && *oldIt < *newIt)) {
      events.push_back({Phase::Exit, oldIt->trigger, oldIt->other});
      ++oldIt;
    } else if (oldIt == _pairs.end() || *newIt < *oldIt) {
      events.push_back({Phase::Enter, newIt->trigger, newIt->other});
      ++newIt;
    } else {
      events.push_back({Phase::Stay, newIt->trigger, newIt->other});
      ++oldIt, ++newIt;
    }
  }
  _pairs = std::move(now);
  Dispatch(events);
}

std::vector<TriggerTracker::Pair> TriggerTracker::FindPairs(BulletWorld& world) const {
  std::vector<Pair> pairs;
  BulletQueries queries(world);
  for (const auto& t : world.colliders()) {
    if (!t->trigger || !t->object || !t->collider->isActiveAndEnabled()) continue;
    QueryFilter filter;
    filter.layers = &world.layers();
    filter.layer = t->collider->gameObject().layer();
    filter.skipStartInside = false;
    for (const OverlapContact& hit : queries.Overlaps(*t->object, filter, TOUCH_TOLERANCE))
      if (!SameThing(*t, *hit.record)) pairs.push_back({t->seq, hit.record->seq, t->collider, hit.record->collider});
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

void TriggerTracker::Forget(const Collider& collider) {
  std::erase_if(_pairs, [&](const Pair& p) { return p.trigger == &collider || p.other == &collider; });
}

// Calls go out from a snapshot: a callback may switch off, destroy or move
// anything, and later calls skip colliders that have left meanwhile.
void TriggerTracker::Dispatch(const std::vector<Event>& events) {
  for (const Event& e : events) {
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
  std::vector<GameObject*> objects{&to.gameObject()};
  if (Rigidbody* body = to.attachedRigidbody(); body && &body->gameObject() != objects.front())
    objects.push_back(&body->gameObject());
  std::vector<Ref<SceneScript>> scripts;
  for (GameObject* object : objects)
    for (const auto& c : object->components())
      if (auto* s = dynamic_cast<SceneScript*>(c.get())) scripts.emplace_back(s);
  for (const Ref<SceneScript>& ref : scripts) {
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
