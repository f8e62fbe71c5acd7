// BulletWorld: sections
//   1. filters       how layers filter pairs, how sleeping bodies are woken
//   2. membership    records come and go with OnEnable / OnDisable
//   3. sync          structure (who is part of which body), colliders, bodies
//   4. stepping      step, write back, moving and refiltering objects
#include "platform/physics/BulletWorld.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace hush {
namespace {

// --- 1. filters ----------------------------------------------------------------

int LayerOf(const btCollisionObject* o) {
  if (o->getUserIndex() == COLLIDER_OBJECT) return static_cast<const ColliderRecord*>(o->getUserPointer())->layer;
  if (o->getUserIndex() == BODY_OBJECT) return static_cast<const BodyRecord*>(o->getUserPointer())->layer;
  return 0;
}

class LayerFilter final : public btOverlapFilterCallback {
 public:
  explicit LayerFilter(const LayerCollisionMatrix& layers) : _layers(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    return _layers.Collides(LayerOf(static_cast<const btCollisionObject*>(a->m_clientObject)),
                            LayerOf(static_cast<const btCollisionObject*>(b->m_clientObject)));
  }

 private:
  const LayerCollisionMatrix& _layers;
};

// Bullet allocates through the engine's own heap, so whatever counts or
// replaces operator new sees the physics too.
void* BulletAlloc(size_t size) { return ::operator new(size); }
void BulletFree(void* memory) { ::operator delete(memory); }

void RouteBulletAllocations() {
  static const bool routed = (btAlignedAllocSetCustom(BulletAlloc, BulletFree), true);
  (void)routed;
}

class WakeCallback final : public btBroadphaseAabbCallback {
 public:
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() == BODY_OBJECT && !object->isStaticOrKinematicObject()) object->activate(true);
    return true;
  }
};

}  // namespace

BulletWorld::BulletWorld(const LayerCollisionMatrix& layers)
    : _layers(layers),
      _config((RouteBulletAllocations(), std::make_unique<btDefaultCollisionConfiguration>())),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_config.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _filter(std::make_unique<LayerFilter>(layers)),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _config.get())) {
  _world->getPairCache()->setOverlapFilterCallback(_filter.get());
  // We update the bounds of what we move ourselves; Bullet updates the active bodies.
  _world->setForceUpdateAllAabbs(false);
  _world->setGravity(btVector3(0, 0, 0));  // each body gets its own (useGravity)
}

BulletWorld::~BulletWorld() {
  DetachAll();
  for (auto& c : _colliders) RemoveObject(*c);
  _colliders.clear();
  _bodies.clear();  // each leaves Bullet's world as it goes
}

void BulletWorld::DetachAll() {
  for (auto& c : _colliders) {
    c->collider->_world = nullptr;
    c->collider->_record = nullptr;
  }
  for (auto& b : _bodies) {
    b->rigidbody->_world = nullptr;
    b->rigidbody->_record = nullptr;
  }
}

ColliderRecord* BulletWorld::ColliderAt(const btCollisionObject* object, const btCollisionShape* shape) {
  if (shape && shape->getUserPointer()) return static_cast<ColliderRecord*>(shape->getUserPointer());
  return object && object->getUserIndex() == COLLIDER_OBJECT ? static_cast<ColliderRecord*>(object->getUserPointer())
                                                             : nullptr;
}

ColliderRecord* BulletWorld::ColliderAt(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  const btCollisionShape* shape = object->getCollisionShape();
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    shape = compound->getChildShape(childIndex);
  }
  return ColliderAt(object, shape);
}

BodyRecord* BulletWorld::BodyOf(const btCollisionObject* object) {
  return object && object->getUserIndex() == BODY_OBJECT ? static_cast<BodyRecord*>(object->getUserPointer()) : nullptr;
}

// --- 2. membership -----------------------------------------------------------------

void BulletWorld::Add(Collider& collider) {
  auto record = std::make_unique<ColliderRecord>();
  record->collider = &collider;
  record->transform = &collider.transform();
  record->seq = _nextSeq++;
  record->character = dynamic_cast<CharacterController*>(&collider) != nullptr;
  record->trigger = collider.isTrigger;
  collider._record = record.get();
  _links[record->transform].colliders.push_back(record.get());
  Look(*record);
  _colliders.push_back(std::move(record));
  _structureDirty = true;
}

void BulletWorld::Remove(Collider& collider) {
  ColliderRecord* c = collider._record;
  if (!c) return;
  if (c->moved) std::erase(_moved, c);
  if (c->look) std::erase(_look, c);
  if (auto links = _links.find(c->transform); links != _links.end()) {
    std::erase(links->second.colliders, c);
    if (links->second.colliders.empty() && !links->second.body) _links.erase(links);
  }
  RemoveObject(*c);
  if (BodyRecord* b = c->part) {
    std::erase(b->parts, c);
    // The compound keeps its shapes until the next sync rebuilds it; until
    // then nothing may name the departed collider.
    for (auto& shape : b->partShapes)
      if (shape->getUserPointer() == c) shape->setUserPointer(nullptr);
    b->rebuild = true;
  }
  collider._record = nullptr;
  std::erase_if(_colliders, [c](const auto& p) { return p.get() == c; });
  _structureDirty = true;
}

void BulletWorld::Add(Rigidbody& rb) {
  auto record = std::make_unique<BodyRecord>(rb, *this);
  rb._record = record.get();
  _links[&rb.transform()].body = record.get();
  _bodies.push_back(std::move(record));
  ++_bodyEpoch;
  ResolveUnder(rb);
}

void BulletWorld::ResolveUnder(const Rigidbody& rb) {
  const Transform& top = rb.transform();
  for (auto& c : _colliders)
    if (c->transform->IsChildOf(top)) c->resolve = _structureDirty = true;
}

void BulletWorld::Remove(Rigidbody& rb) {
  BodyRecord* b = rb._record;
  if (!b) return;
  rb._velocity = FromBt(b->body->getLinearVelocity());
  rb._angularVelocity = FromBt(b->body->getAngularVelocity());
  for (ColliderRecord* c : b->parts) {
    c->part = nullptr;
    MarkMoved(*c);
  }
  for (auto& c : _colliders)
    if (c->attached == &rb) c->attached = nullptr, MarkMoved(*c);
  rb._record = nullptr;
  ++_bodyEpoch;
  if (auto links = _links.find(&rb.transform()); links != _links.end() && links->second.body == b) {
    links->second.body = nullptr;
    if (links->second.colliders.empty()) _links.erase(links);
  }
  std::erase_if(_bodies, [b](const auto& p) { return p.get() == b; });
  ResolveUnder(rb);
}

void BulletWorld::AddObject(ColliderRecord& c, const ColliderGeometry& g) {
  c.shape = MakeShape(g);
  c.shape->setUserPointer(&c);
  c.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.object;
  o.setCollisionShape(c.shape.get());
  o.setUserPointer(&c);
  o.setUserIndex(COLLIDER_OBJECT);
  o.setFriction(SURFACE_FRICTION);
  o.setWorldTransform(ToBt(g.position, g.rotation));
  o.setInterpolationWorldTransform(o.getWorldTransform());
  c.trigger = c.collider->isTrigger;
  // Triggers never pair with anything in the simulation (the trigger pass asks
  // for their overlaps); characters and fixed geometry only meet moving bodies.
  int group = btBroadphaseProxy::StaticFilter, mask = btBroadphaseProxy::DefaultFilter;
  if (c.trigger) {
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    group = btBroadphaseProxy::SensorTrigger;
    mask = 0;
  } else if (c.character) {
    o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    o.setActivationState(DISABLE_DEACTIVATION);
    group = btBroadphaseProxy::KinematicFilter;
  } else {
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  }
  // Bullet refreshes the bounds of every awake object each step; fixed ones
  // sleep, and we refresh them ourselves when they are moved.
  if (!c.character) o.setActivationState(ISLAND_SLEEPING);
  _world->addCollisionObject(&o, group, mask);
  WakeAround(o.getBroadphaseHandle()->m_aabbMin, o.getBroadphaseHandle()->m_aabbMax);
  MarkMoved(c);
}

void BulletWorld::RemoveObject(ColliderRecord& c) {
  if (!c.object) return;
  if (auto* proxy = c.object->getBroadphaseHandle()) WakeAround(proxy->m_aabbMin, proxy->m_aabbMax);
  _world->removeCollisionObject(c.object.get());
  c.object.reset();
  c.shape.reset();
}

// --- 3. sync -------------------------------------------------------------------------

void BulletWorld::Sync(Vector3 gravity, float dt, bool full) {
  TakeJournal();
  SpotStructureChanges(full);
  if (_structureDirty) ResolveParts();
  // In registration order, as a look at every collider would go: Bullet's
  // broadphase then sees the same moves in the same order.
  std::sort(_look.begin(), _look.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->seq < b->seq; });
  for (ColliderRecord* c : _look) {
    c->look = false;
    if (!c->part) SyncCollider(*c, full);
  }
  _look.clear();
  for (auto& b : _bodies) b->Sync(gravity, dt, full);
}

void BulletWorld::Look(ColliderRecord& c) {
  if (c.look) return;
  c.look = true;
  _look.push_back(&c);
}

// Everything at or below a changed transform moved with it.
void BulletWorld::TakeJournal() {
  if (_exhaustive) {
    for (auto& c : _colliders) Look(*c);
    for (auto& b : _bodies) b->look = true;
  }
  for (const Transform* changed : Transform::journal()) {
    if (!changed) continue;
    _walk.assign(1, changed);
    while (!_walk.empty()) {
      const Transform* t = _walk.back();
      _walk.pop_back();
      if (auto links = _links.find(t); links != _links.end()) {
        for (ColliderRecord* c : links->second.colliders) {
          Look(*c);
          if (c->part) c->part->look = true;
        }
        if (links->second.body) links->second.body->look = true;
      }
      for (const Transform* child : t->children()) _walk.push_back(child);
    }
  }
  Transform::ClearJournal();
}

// A reparented collider may now belong to another body; a trigger flag that
// flipped moves it in or out of its body's shape. The quick look (for
// queries) only reads the transforms that changed, which is most of what can.
void BulletWorld::SpotStructureChanges(bool full) {
  for (ColliderRecord* c : _look) {
    const ChainKey key = ChainKey::Of(*c->transform);
    if (key.ancestry != c->ancestry) c->resolve = _structureDirty = true;
    c->ancestry = key.ancestry;
    c->seenPose = key.pose;
  }
  if (full) PollFields();
}

// Collider fields are plain values game code may write at any time, so once a
// step every collider is asked whether its shape, centre, trigger flag or
// layer changed; it is a handful of compares each.
void BulletWorld::PollFields() {
  for (auto& c : _colliders) {
    const Collider& collider = *c->collider;
    if (collider.isTrigger != c->trigger) c->resolve = _structureDirty = true;
    const int layer = collider.gameObject().layer();
    const bool reshaped = !(collider.center == c->center) || !(collider.LocalGeometry() == c->local);
    if (c->part) {
      // A part's own layer decides which triggers it meets, though Bullet never sees it.
      if (layer != c->layer) c->layer = layer, MarkMoved(*c);
      if (reshaped) c->part->rebuild = true;
    } else if (reshaped || layer != c->layer || !c->object) {
      Look(*c);
    }
  }
}

void BulletWorld::ResolveParts() {
  _structureDirty = false;
  for (auto& c : _colliders) {
    if (!c->resolve) continue;
    c->resolve = false;
    Rigidbody* rb = c->character ? nullptr : c->collider->attachedRigidbody();
    BodyRecord* body = rb ? rb->_record : nullptr;
    BodyRecord* part = body && !c->collider->isTrigger ? body : nullptr;
    if ((body ? rb : nullptr) != c->attached || part != c->part || c->trigger != c->collider->isTrigger) MarkMoved(*c);
    c->attached = body ? rb : nullptr;
    if (part) c->layer = c->collider->gameObject().layer();
    if (part != c->part) {
      if (c->part) {
        std::erase(c->part->parts, c.get());
        c->part->rebuild = true;
      }
      if (part) {
        part->parts.push_back(c.get());
        part->rebuild = true;
      }
    }
    // A part has no object of its own; a flipped trigger gets a fresh one.
    if (part || c->trigger != c->collider->isTrigger) RemoveObject(*c);
    c->trigger = c->collider->isTrigger;
    c->part = part;
    if (!part && !c->object) Look(*c);
  }
}

void BulletWorld::SyncCollider(ColliderRecord& c, bool full) {
  const uint64_t pose = c.seenPose;
  if (!full && c.object && pose == c.pose) return;
  Collider& collider = *c.collider;
  const ColliderGeometry local = full || !c.object ? collider.LocalGeometry() : c.local;
  const Vector3 center = collider.center;
  const int layer = collider.gameObject().layer();
  if (c.object && pose == c.pose && local == c.local && center == c.center && layer == c.layer) return;
  const ColliderGeometry g = collider.geometry();
  const bool relayered = layer != c.layer;
  c.layer = layer;
  if (!c.object) {
    AddObject(c, g);
  } else {
    if (!g.SameShape(c.built)) {
      auto shape = MakeShape(g);
      shape->setUserPointer(&c);
      _world->getPairCache()->cleanProxyFromPairs(c.object->getBroadphaseHandle(), _dispatcher.get());
      c.object->setCollisionShape(shape.get());
      c.shape = std::move(shape);
      MarkMoved(c);
    }
    const btTransform to = ToBt(g.position, g.rotation);
    if (!(to == c.object->getWorldTransform()) || relayered) MarkMoved(c);
    MoveObject(*c.object, to, /*teleport=*/true);
    if (relayered) Refilter(*c.object);
  }
  c.built = g;
  c.pose = pose;
  c.local = local;
  c.center = center;
}

// --- 4. stepping ------------------------------------------------------------------------

void BulletWorld::MoveObject(btCollisionObject& object, const btTransform& pose, bool teleport) {
  if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) WakeAround(proxy->m_aabbMin, proxy->m_aabbMax);
  object.setWorldTransform(pose);
  if (teleport) object.setInterpolationWorldTransform(pose);
  if (object.getUserIndex() == BODY_OBJECT) object.activate(true);
  if (object.getBroadphaseHandle()) {
    _world->updateSingleAabb(&object);
    WakeAround(object.getBroadphaseHandle()->m_aabbMin, object.getBroadphaseHandle()->m_aabbMax);
  }
}

void BulletWorld::WakeAround(const btVector3& min, const btVector3& max) {
  WakeCallback wake;
  _broadphase->aabbTest(min, max, wake);
}

// A fresh broadphase proxy makes Bullet ask the layer filter again for every pair.
void BulletWorld::Refilter(btCollisionObject& object) {
  if (object.getBroadphaseHandle()) _world->refreshBroadphaseProxy(&object);
}

void BulletWorld::RefilterAll() {
  for (auto& c : _colliders)
    if (c->object) Refilter(*c->object);
  for (auto& b : _bodies) Refilter(*b->body);
  MarkAllMoved();
}

void BulletWorld::MarkAllMoved() {
  for (auto& c : _colliders) MarkMoved(*c);
}

void BulletWorld::MarkMoved(ColliderRecord& c) {
  if (c.moved) return;
  c.moved = true;
  _moved.push_back(&c);
}

// A body that moved or changed takes all its parts along: their overlaps are
// found again together, with one test of the whole body.
const std::vector<ColliderRecord*>& BulletWorld::TakeMoved() {
  for (auto& b : _bodies)
    if (b->TakeChangedForTriggers())
      for (ColliderRecord* c : b->parts) MarkMoved(*c);
  for (size_t i = 0; i < _moved.size(); ++i)
    if (BodyRecord* b = _moved[i]->part)
      for (ColliderRecord* c : b->parts) MarkMoved(*c);
  return _moved;
}

void BulletWorld::ClearMoved() {
  for (ColliderRecord* c : _moved) c->moved = false;
  _moved.clear();
}

void BulletWorld::Step(float dt) {
  // No sub-steps: the engine's fixed step is the physics step.
  _world->stepSimulation(dt, 0);
}

void BulletWorld::WriteBack() {
  for (auto& b : _bodies) b->WriteBack();
}

}  // namespace hush
