// BulletWorld: sections
//   1. keys and filters      how changes are spotted, how layers filter pairs
//   2. membership            records come and go with OnEnable / OnDisable
//   3. sync                  structure (who is part of which body), colliders, bodies
//   4. bodies                shapes, settings, placement
//   5. stepping              step, write back, waking
#include "platform/physics/BulletWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace hush {
namespace {

// --- 1. keys and filters -------------------------------------------------------

constexpr uint64_t SEED = 1469598103934665603ull;
// Bullet multiplies the two frictions of a contact; this makes two ordinary
// surfaces meet at 0.6, a wooden crate on a wooden floor.
constexpr float FRICTION = 0.775f;
// A kinematic body that jumps further than this in one step was placed, not
// moved: it must not fling what stands on it with a huge velocity.
constexpr float TELEPORT_DISTANCE = 2.0f;
// Below these speeds for a couple of seconds a body falls asleep.
constexpr float SLEEP_LINEAR = 0.05f;
constexpr float SLEEP_ANGULAR = 0.05f;

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2))) * 1099511628211ull; }
uint64_t Mix(uint64_t h, float v) { return Mix(h, static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
uint64_t Mix(uint64_t h, Vector3 v) { return Mix(Mix(Mix(h, v.x), v.y), v.z); }

uint64_t ShapeKeyOf(const Collider& c) {
  const ColliderGeometry g = c.LocalGeometry();
  uint64_t h = Mix(SEED, static_cast<uint64_t>(g.kind));
  h = Mix(Mix(Mix(h, g.halfExtents), g.radius), g.halfSegment);
  h = Mix(Mix(h, static_cast<uint64_t>(g.axis)), c.center);
  return Mix(h, static_cast<uint64_t>(c.isTrigger));
}

int LayerOf(const btCollisionObject* o) {
  if (o->getUserIndex() == COLLIDER_OBJECT) return static_cast<const ColliderRecord*>(o->getUserPointer())->layer;
  if (o->getUserIndex() == BODY_OBJECT) return static_cast<const BodyRecord*>(o->getUserPointer())->layer;
  return 0;
}

class LayerFilter final : public btOverlapFilterCallback {
public:
  explicit LayerFilter(const LayerCollisionMatrix& layers) : _layers(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    return _layers.Collides(LayerOf(static_cast<const btCollisionObject*>(a->m_clientObject)),
                            LayerOf(static_cast<const btCollisionObject*>(b->m_clientObject)));
  }

private:
  const LayerCollisionMatrix& _layers;
};

class WakeCallback final : public btBroadphaseAabbCallback {
public:
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() == BODY_OBJECT && !object->isStaticOrKinematicObject()) object->activate(true);
    return true;
  }
};

// Bullet scales velocity by (1 - d)^dt each step; this d makes one step of dt
// divide it by (1 + drag * dt), so drag reads as "per second".
float DampingFor(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0;
  return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

BodySettings SettingsOf(const Rigidbody& rb) { return {rb.mass, rb.isKinematic, rb.freezeRotation}; }

}  // namespace

ChainKey KeyOf(const Transform& t, const Transform* stopAt) {
  ChainKey key{SEED, SEED};
  for (const Transform* p = &t; p && p != stopAt; p = p->parent()) {
    const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p));
    key.pose = Mix(Mix(key.pose, address), static_cast<uint64_t>(p->version()));
    key.ancestry = Mix(key.ancestry, address);
  }
  return key;
}

BulletWorld::BulletWorld(const LayerCollisionMatrix& layers)
    : _layers(layers),
      _config(std::make_unique<btDefaultCollisionConfiguration>()),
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
  for (auto& b : _bodies) RemoveBody(*b);
  _colliders.clear();
  _bodies.clear();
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

ColliderRecord* BulletWorld::RecordOf(const Collider& collider) { return collider._record; }
BodyRecord* BulletWorld::RecordOf(const Rigidbody& body) { return body._record; }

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
  return object && object->getUserIndex() == BODY_OBJECT ? static_cast<BodyRecord*>(object->getUserPointer())
                                                         : nullptr;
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
  _colliders.push_back(std::move(record));
  _structureDirty = true;
}

void BulletWorld::Remove(Collider& collider) {
  ColliderRecord* c = collider._record;
  if (!c) return;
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
  auto record = std::make_unique<BodyRecord>();
  BodyRecord& b = *record;
  b.rigidbody = &rb;
  b.shape = std::make_unique<btEmptyShape>();
  b.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, b.shape.get()));
  b.body->setUserPointer(&b);
  b.body->setUserIndex(BODY_OBJECT);
  b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  b.body->setFriction(FRICTION);
  b.body->setSleepingThresholds(SLEEP_LINEAR, SLEEP_ANGULAR);
  b.layer = rb.gameObject().layer();
  const Transform& t = rb.transform();
  const btTransform pose = ToBt(t.position(), t.rotation());
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  b.written = pose;
  b.chain = KeyOf(t);
  rb._record = &b;
  ApplySettings(b, SettingsOf(rb));
  b.body->setLinearVelocity(ToBt(rb._velocity));
  b.body->setAngularVelocity(ToBt(rb._angularVelocity));
  _bodies.push_back(std::move(record));
  _structureDirty = true;
}

void BulletWorld::Remove(Rigidbody& rb) {
  BodyRecord* b = rb._record;
  if (!b) return;
  rb._velocity = FromBt(b->body->getLinearVelocity());
  rb._angularVelocity = FromBt(b->body->getAngularVelocity());
  for (ColliderRecord* c : b->parts) c->part = nullptr;
  for (auto& c : _colliders)
    if (c->attached == &rb) c->attached = nullptr;
  RemoveBody(*b);
  rb._record = nullptr;
  std::erase_if(_bodies, [b](const auto& p) { return p.get() == b; });
  _structureDirty = true;
}

void BulletWorld::AddObject(ColliderRecord& c, const ColliderGeometry& g) {
  c.shape = MakeShape(g);
  c.shape->setUserPointer(&c);
  c.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.object;
  o.setCollisionShape(c.shape.get());
  o.setUserPointer(&c);
  o.setUserIndex(COLLIDER_OBJECT);
  o.setFriction(FRICTION);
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
}

void BulletWorld::RemoveObject(ColliderRecord& c) {
  if (!c.object) return;
  if (auto* proxy = c.object->getBroadphaseHandle()) WakeAround(proxy->m_aabbMin, proxy->m_aabbMax);
  _world->removeCollisionObject(c.object.get());
  c.object.reset();
  c.shape.reset();
}

void BulletWorld::AddBody(BodyRecord& b) {
  if (b.body->isInWorld()) return;
  int group = btBroadphaseProxy::DefaultFilter, mask = btBroadphaseProxy::AllFilter;
  if (b.settings.kinematic) group = btBroadphaseProxy::KinematicFilter, mask = btBroadphaseProxy::DefaultFilter;
  if (b.parts.empty()) mask = 0;  // nothing to touch with
  _world->addRigidBody(b.body.get(), group, mask);
}

void BulletWorld::RemoveBody(BodyRecord& b) {
  if (b.body->isInWorld()) _world->removeRigidBody(b.body.get());
}

// --- 3. sync -------------------------------------------------------------------------

void BulletWorld::Sync(Vector3 gravity, float dt, bool full) {
  SpotStructureChanges(full);
  if (_structureDirty) ResolveParts();
  for (auto& c : _colliders)
    if (!c->part) SyncCollider(*c, full);
  for (auto& b : _bodies) SyncBody(*b, gravity, dt, full);
}

// A reparented collider may now belong to another body; a trigger flag that
// flipped moves it in or out of its body's shape. The quick look (for
// queries) only reads transforms, which is most of what can change.
void BulletWorld::SpotStructureChanges(bool full) {
  for (auto& c : _colliders) {
    const ChainKey key = KeyOf(*c->transform);
    if (key.ancestry != c->ancestry || (full && c->collider->isTrigger != c->trigger)) _structureDirty = true;
    c->ancestry = key.ancestry;
    c->seenPose = key.pose;
  }
}

void BulletWorld::ResolveParts() {
  _structureDirty = false;
  for (auto& b : _bodies) {
    b->parts.clear();
    b->rebuild = true;
  }
  for (auto& c : _colliders) {
    Rigidbody* rb = c->character ? nullptr : c->collider->attachedRigidbody();
    BodyRecord* body = rb ? rb->_record : nullptr;
    c->attached = body ? rb : nullptr;
    BodyRecord* part = body && !c->collider->isTrigger ? body : nullptr;
    if (part || c->trigger != c->collider->isTrigger) RemoveObject(*c);
    c->trigger = c->collider->isTrigger;
    c->part = part;
    if (part) part->parts.push_back(c.get());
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
    }
    MoveObject(*c.object, ToBt(g.position, g.rotation), /*teleport=*/true);
    if (relayered) Refilter(*c.object);
  }
  c.built = g;
  c.pose = pose;
  c.local = local;
  c.center = center;
}

void BulletWorld::SyncBody(BodyRecord& b, Vector3 gravity, float dt, bool full) {
  Rigidbody& rb = *b.rigidbody;
  const Transform& t = rb.transform();
  uint64_t poses = Mix(SEED, t.localScale());
  for (const ColliderRecord* c : b.parts) poses = Mix(poses, KeyOf(*c->transform, &t).pose);
  uint64_t shapes = b.partFieldsKey;
  if (full) {
    shapes = SEED;
    for (const ColliderRecord* c : b.parts) shapes = Mix(shapes, ShapeKeyOf(*c->collider));
  }
  if (b.rebuild || poses != b.partPosesKey || shapes != b.partFieldsKey) RebuildShape(b);
  b.partPosesKey = poses;
  b.partFieldsKey = shapes;
  if (full) {
    if (!(SettingsOf(rb) == b.settings)) ApplySettings(b, SettingsOf(rb));
    if (const int layer = rb.gameObject().layer(); layer != b.layer) {
      b.layer = layer;
      Refilter(*b.body);
    }
    b.body->setGravity(rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    b.body->setDamping(DampingFor(rb.drag, dt), DampingFor(rb.angularDrag, dt));
  }
  PlaceBody(b);
}

// --- 4. bodies -------------------------------------------------------------------------

void BulletWorld::RebuildShape(BodyRecord& b) {
  b.rebuild = false;
  const Transform& t = b.rigidbody->transform();
  const btTransform toBody = ToBt(t.position(), t.rotation()).inverse();
  std::vector<std::unique_ptr<btConvexShape>> shapes;
  auto compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false, static_cast<int>(b.parts.size()));
  for (ColliderRecord* c : b.parts) {
    const ColliderGeometry g = c->collider->geometry();
    c->built = g;
    auto shape = MakeShape(g);
    shape->setUserPointer(c);
    compound->addChildShape(toBody * ToBt(g.position, g.rotation), shape.get());
    shapes.push_back(std::move(shape));
  }
  RemoveBody(b);
  if (b.parts.empty()) b.shape = std::make_unique<btEmptyShape>();
  else b.shape = std::move(compound);
  b.body->setCollisionShape(b.shape.get());
  b.partShapes = std::move(shapes);
  ApplySettings(b, SettingsOf(*b.rigidbody));
}

void BulletWorld::ApplySettings(BodyRecord& b, const BodySettings& s) {
  btRigidBody& body = *b.body;
  RemoveBody(b);
  b.settings = s;
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (s.kinematic) {
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0, btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    const float mass = std::max(s.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (b.parts.empty()) {
      const float sphere = 0.4f * mass * 0.25f;  // a half-metre ball: something sensible to spin
      inertia.setValue(sphere, sphere, sphere);
    } else {
      b.shape->calculateLocalInertia(mass, inertia);
    }
    body.setCollisionFlags(flags);
    body.setMassProps(mass, inertia);
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
  }
  body.updateInertiaTensor();
  body.setAngularFactor(s.freezeRotation ? 0.0f : 1.0f);
  if (!b.parts.empty()) {
    // Small fast pieces would pass through thin walls; sweep them.
    btVector3 min, max;
    b.shape->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 half = (max - min) * 0.5f;
    const float smallest = std::min({half.x(), half.y(), half.z()});
    body.setCcdMotionThreshold(smallest);
    body.setCcdSweptSphereRadius(smallest * 0.5f);
  }
  AddBody(b);
}

void BulletWorld::ApplyChangedSettings(BodyRecord& b) {
  if (!(SettingsOf(*b.rigidbody) == b.settings)) ApplySettings(b, SettingsOf(*b.rigidbody));
}

void BulletWorld::PlaceBody(BodyRecord& b) {
  Rigidbody& rb = *b.rigidbody;
  btRigidBody& body = *b.body;
  const Transform& t = rb.transform();
  const ChainKey now = KeyOf(t);
  if (rb._movePosition || rb._moveRotation) {
    btTransform target = body.getWorldTransform();
    if (rb._movePosition) target.setOrigin(ToBt(*rb._movePosition));
    if (rb._moveRotation) target.setRotation(ToBt(rb._moveRotation->Normalized()));
    // A kinematic body keeps its last step's pose as the start, so Bullet
    // gives it the velocity of the move and friction carries its riders.
    MoveObject(body, target, /*teleport=*/!b.settings.kinematic);
  } else if (!(now == b.chain)) {
    const btTransform pose = ToBt(t.position(), t.rotation());
    const bool jump = (pose.getOrigin() - body.getWorldTransform().getOrigin()).length() > TELEPORT_DISTANCE;
    const bool teleport = !b.settings.kinematic || jump;
    MoveObject(body, pose, teleport);
    if (b.settings.kinematic && teleport) {
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
    }
  }
  b.chain = now;
}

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
}

// --- 5. stepping ---------------------------------------------------------------------------

void BulletWorld::Step(float dt) {
  // No sub-steps: the engine's fixed step is the physics step.
  _world->stepSimulation(dt, 0);
}

void BulletWorld::WriteBack() {
  for (auto& b : _bodies) {
    Rigidbody& rb = *b->rigidbody;
    const btTransform& pose = b->body->getWorldTransform();
    const bool moved = rb._movePosition || rb._moveRotation;
    rb._movePosition.reset();
    rb._moveRotation.reset();
    if (moved || (!b->settings.kinematic && !(pose == b->written))) {
      Transform& t = rb.transform();
      t.SetPosition(FromBt(pose.getOrigin()));
      t.SetRotation(FromBt(pose.getRotation()).Normalized());
      b->written = pose;
    }
    b->chain = KeyOf(rb.transform());
  }
}

}  // namespace hush
