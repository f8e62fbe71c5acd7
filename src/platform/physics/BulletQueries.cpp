/*
 * Answers rays, sweeps and overlap tests by handing Bullet a collector that filters and gathers
 * what it reports. A query passes two gates: MayHit refuses whole objects early, then each
 * reported shape is traced back to its ColliderRecord and put to Accepts. Rays and sweeps turn the
 * survivors into a RaycastHit through MakeHit, while overlaps keep the deepest contact of each
 * collider. Poses and shapes are those Bullet was last given, whereas Accepts reads the trigger
 * flag, layer and active state from the component at the time of the call.
 */
#include "platform/physics/BulletQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace hush {
namespace {

// A cast that only grazes or leaves a surface it touches has not hit it.
constexpr float GRAZING = 1e-3f;

// The quick test on a whole Bullet object before its shapes are looked at.
bool MayHit(const QueryFilter& filter, const btCollisionObject* object) {
  // An object made for a single collider can face the full rules at once. The parts of a body may
  // differ in layer, so here only solidOnly can refuse the body, and each part meets Accepts once
  // it is reported.
  if (const ColliderRecord* c = BulletWorld::ColliderAt(object, nullptr)) return BulletQueries::Accepts(filter, *c);
  if (const BodyRecord* b = BulletWorld::BodyOf(object)) return !(filter.solidOnly && !b->settings.kinematic);
  return false;
}

// Keeps the nearest hit, or every hit when given a list.
class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const QueryFilter& filter, Vector3 from, Vector3 to, std::vector<RaycastHit>* all = nullptr)
      : _filter(filter), _from(from), _to(to), _all(all) {
    // Makes Bullet cast against convex shapes with its GJK caster instead of the default
    // subsimplex one.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayHit(_filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound, Bullet puts the child's index in m_triangleIndex. A lone shape brings no
    // shape info, and ColliderAt ignores the -1 in that case.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderRecord* c = BulletWorld::ColliderAt(r.m_collisionObject, child);
    // Returning the unchanged fraction refuses the hit without shortening the ray, so whatever
    // lies behind it can still be found.
    if (!c || !BulletQueries::Accepts(_filter, *c)) return m_closestHitFraction;
    if (_filter.skipStartInside && c->collider->geometry().Contains(_from)) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The fraction runs from 0 to 1 along the ray: from x = 0 to x = 10, t = 0.25 gives the point
    // x = 2.5 and a distance of 2.5.
    const float t = r.m_hitFraction;
    const RaycastHit hit = BulletQueries::MakeHit(*c, Vector3::LerpUnclamped(_from, _to, t), FromBt(n).Normalized(),
                                                  t * Vector3::Distance(_from, _to));
    // When listing, the fraction stays at its initial 1 so farther hits keep coming. Otherwise
    // each accepted hit shortens the ray, and the last one kept is the nearest.
    if (_all) {
      _all->push_back(hit);
      return m_closestHitFraction;
    }
    best = hit;
    found = true;
    m_collisionObject = r.m_collisionObject;
    m_closestHitFraction = t;
    return t;
  }
  RaycastHit best;
  bool found = false;

 private:
  // Held by reference, so the filter must outlive the collector; each collector here lives only
  // for one query call.
  const QueryFilter& _filter;
  Vector3 _from, _to;
  std::vector<RaycastHit>* _all;
};

// Keeps the nearest accepted hit of a moving convex shape, shortening the sweep with each one as
// the ray collector does.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const QueryFilter& filter, Vector3 from, Vector3 to) : _filter(filter), _from(from), _to(to) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayHit(_filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderRecord* c = BulletWorld::ColliderAt(r.m_hitCollisionObject, child);
    if (!c || !BulletQueries::Accepts(_filter, *c)) return m_closestHitFraction;
    // A fraction of 0 means the shape already touched this collider at its starting pose.
    if (_filter.skipStartInside && r.m_hitFraction <= 0) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const Vector3 normal = FromBt(n).Normalized();
    // The normal must oppose the motion. Landing straight down on a floor gives -1 and counts;
    // sliding along it gives 0 and is passed over, so a shape resting on the floor can still sweep
    // sideways.
    if (Vector3::Dot(normal, (_to - _from).Normalized()) > -GRAZING) return m_closestHitFraction;
    // For convex sweeps Bullet reports m_hitPointLocal in world space, despite its name, so it
    // needs no transform.
    hit =
        BulletQueries::MakeHit(*c, FromBt(r.m_hitPointLocal), normal, r.m_hitFraction * Vector3::Distance(_from, _to));
    found = true;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
  RaycastHit hit;
  bool found = false;

 private:
  const QueryFilter& _filter;
  Vector3 _from, _to;
};

// Gathers at most one contact per collider into the caller's list, which must be empty at the
// start.
class ContactCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  ContactCollector(const QueryFilter& filter, const btCollisionObject& probe, float tolerance,
                   std::vector<OverlapContact>& out)
      : contacts(out), _filter(filter), _probe(probe), _tolerance(tolerance) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != &_probe && MayHit(_filter, object);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper* b, int, int indexB) override {
    // The probe may come as either side of the pair. Bullet's normal points from B towards A, so
    // it pushes the probe out as it stands when the probe is A and is negated when it is B.
    const bool probeIsA = a->getCollisionObject() == &_probe;
    const btCollisionObjectWrapper* other = probeIsA ? b : a;
    // The touching shape normally names its collider itself, and the child index is the fallback.
    // A part whose collider was removed has its pointer cleared, so neither finds a record and the
    // contact is dropped.
    ColliderRecord* c = BulletWorld::ColliderAt(other->getCollisionObject(), other->getCollisionShape());
    if (!c) c = BulletWorld::ColliderAt(other->getCollisionObject(), probeIsA ? indexB : indexA);
    // Bullet's distance is negative inside a shape: -0.03 is a depth of 0.03, kept at a tolerance
    // of 0.01 and dropped at 0.05.
    const float depth = -cp.getDistance();
    if (!c || depth <= _tolerance || !BulletQueries::Accepts(_filter, *c)) return 0;
    const Vector3 normal = FromBt(probeIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
    // Two shapes can touch at several points. Merging them by record also leaves no equal seq
    // values for the later sort.
    auto found = std::find_if(contacts.begin(), contacts.end(), [c](const auto& o) { return o.record == c; });
    if (found == contacts.end())
      contacts.push_back({c, normal, depth});
    else if (depth > found->depth)
      *found = {c, normal, depth};
    return 0;
  }
  std::vector<OverlapContact>& contacts;

 private:
  const QueryFilter& _filter;
  const btCollisionObject& _probe;
  float _tolerance;
};

// Bullet's narrow phase skips the parts of a body when both sides rest (a
// sleeping crate, a zone, which never wakes): a zone would lose a crate the
// moment it fell asleep inside. The probe counts as awake for its own question.
class AwakeWhileAsking {
 public:
  // The force variant is needed because setActivationState leaves objects marked
  // DISABLE_DEACTIVATION unchanged. Restoring the old state matters for a probe that belongs to
  // the world, such as a zone: left active, it would have its bounds refreshed each step.
  explicit AwakeWhileAsking(btCollisionObject& probe) : _probe(probe), _state(probe.getActivationState()) {
    _probe.forceActivationState(ACTIVE_TAG);
  }
  ~AwakeWhileAsking() { _probe.forceActivationState(_state); }
  AwakeWhileAsking(const AwakeWhileAsking&) = delete;
  AwakeWhileAsking& operator=(const AwakeWhileAsking&) = delete;

 private:
  btCollisionObject& _probe;
  int _state;
};

}  // namespace

bool BulletQueries::Accepts(const QueryFilter& filter, const ColliderRecord& c) {
  const Collider& collider = *c.collider;
  if (!collider.isActiveAndEnabled()) return false;
  const int layer = collider.gameObject().layer();
  // Bit n of the mask admits layer n: a mask of 5 admits layers 0 and 2 and refuses 1. A layer
  // outside the matrix's range is not tested against the mask.
  if (layer >= 0 && layer < LayerCollisionMatrix::LAYERS && !(static_cast<unsigned>(filter.layerMask) >> layer & 1u))
    return false;
  if (collider.isTrigger && filter.triggers == QueryTriggers::Ignore) return false;
  // Triggers are refused here even if the filter's trigger setting admits them. A part counts as
  // solid only while its body's last applied settings are kinematic.
  if (filter.solidOnly && (collider.isTrigger || (c.part && !c.part->settings.kinematic))) return false;
  if (filter.layers && !filter.layers->Collides(filter.layer, layer)) return false;
  return !(filter.ignoreUnder && collider.transform().IsChildOf(*filter.ignoreUnder));
}

RaycastHit BulletQueries::MakeHit(const ColliderRecord& c, Vector3 point, Vector3 normal, float distance) {
  RaycastHit hit;
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = c.collider;
  hit.rigidbody = c.attached;
  // Uses attached rather than part, because a trigger under a body is no part of its shape yet
  // still reports that body's transform.
  hit.transform = c.attached ? &c.attached->transform() : &c.collider->transform();
  return hit;
}

// On a miss, hit keeps whatever the caller had in it.
bool BulletQueries::Ray(Vector3 from, Vector3 to, const QueryFilter& filter, RaycastHit& hit) const {
  RayCollector collector(filter, from, to);
  _world.world().rayTest(ToBt(from), ToBt(to), collector);
  if (!collector.found) return false;
  hit = collector.best;
  return true;
}

void BulletQueries::RayAll(Vector3 from, Vector3 to, const QueryFilter& filter, std::vector<RaycastHit>& out) const {
  out.clear();
  RayCollector collector(filter, from, to, &out);
  _world.world().rayTest(ToBt(from), ToBt(to), collector);
  // A ray meets a handful of things: an insertion sort keeps equal distances in
  // Bullet's order and, unlike a stable sort, needs no scratch memory.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j].distance < out[j - 1].distance; --j) std::swap(out[j], out[j - 1]);
}

bool BulletQueries::Sweep(const btConvexShape& shape, Vector3 from, Vector3 to, Quaternion rotation,
                          const QueryFilter& filter, RaycastHit& hit) const {
  // A move of a millionth of a unit or less has no dependable direction for the grazing test, so
  // it counts as a miss.
  if ((to - from).SqrMagnitude() <= 1e-12f) return false;
  SweepCollector collector(filter, from, to);
  _world.world().convexSweepTest(&shape, ToBt(from, rotation), ToBt(to, rotation), collector);
  if (!collector.found) return false;
  hit = collector.hit;
  return true;
}

std::vector<OverlapContact> BulletQueries::Overlaps(const btCollisionShape& shape, const btTransform& pose,
                                                    const QueryFilter& filter, float tolerance) const {
  std::vector<OverlapContact> found;
  Overlaps(shape, pose, filter, tolerance, found);
  return found;
}

void BulletQueries::Overlaps(const btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter,
                             float tolerance, std::vector<OverlapContact>& out) const {
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));  // Bullet only reads it
  probe.setWorldTransform(pose);
  Overlaps(probe, filter, tolerance, out);
}

void BulletQueries::Overlaps(btCollisionObject& probe, const QueryFilter& filter, float tolerance,
                             std::vector<OverlapContact>& out) const {
  out.clear();
  ContactCollector collector(filter, probe, tolerance, out);
  // Must exist before the contact test runs, and puts the probe's state back on return.
  AwakeWhileAsking awake(probe);
  _world.world().contactTest(&probe, collector);
  // Scene order, not Bullet's internal order, so callers see a stable list.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.record->seq < b.record->seq; });
}

void BulletQueries::Overlaps(btCollisionObject& probe, btCollisionObject& other, const QueryFilter& filter,
                             float tolerance, std::vector<OverlapContact>& out) const {
  out.clear();
  // contactPairTest does not call needsCollision, so its checks are made here. The list is already
  // cleared, so a refused pair yields an empty result.
  if (&other == &probe || !MayHit(filter, &other)) return;
  ContactCollector collector(filter, probe, tolerance, out);
  AwakeWhileAsking awake(probe);
  _world.world().contactPairTest(&probe, &other, collector);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.record->seq < b.record->seq; });
}

}  // namespace hush
