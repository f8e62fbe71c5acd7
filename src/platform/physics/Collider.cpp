/*
 * Joins a shape component to the physics world and answers questions about that shape. Enabling
 * enters the world and disabling or destruction leaves it, with _world remembering which one was
 * joined. The shape queries build a new ColliderGeometry from the local shape and the current
 * transform, so there is no cached copy to keep in step.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace hush {
namespace {

Vector3 Abs(Vector3 v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }

// Scales a local shape the way an artist expects from a scaled object: boxes
// stretch per axis, round things keep round and take the largest stretch
// across them.
void ApplyScale(ColliderGeometry& g, Vector3 scale) {
  switch (g.kind) {
    case ColliderGeometry::Kind::Box:
      g.halfExtents = Vector3::Scale(g.halfExtents, scale);
      break;
    case ColliderGeometry::Kind::Sphere:
      g.radius *= Mathf::Max(scale.x, Mathf::Max(scale.y, scale.z));
      break;
    case ColliderGeometry::Kind::Capsule: {
      const int a = g.axis;
      const float along = scale[a];
      const float across = Mathf::Max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
      // The whole height is scaled before the caps are taken off. Half segment 0.5 and radius 0.5
      // on axis 1 under scale (2, 1, 1) give half height 1, radius 1 and half segment 0: a sphere,
      // never a negative length.
      const float halfHeight = (g.halfSegment + g.radius) * along;
      g.radius *= across;
      g.halfSegment = Mathf::Max(0.0f, halfHeight - g.radius);
      break;
    }
  }
}

}  // namespace

Collider::~Collider() {
  // OnDisable clears _world, so a collider that was already disabled is not removed twice.
  if (_world) _world->Remove(*this);
}

void Collider::OnEnable() {
  _world = &Engine::Current().System<PhysicsWorld>();
  _world->Add(*this);
}

void Collider::OnDisable() {
  if (_world) _world->Remove(*this);
  _world = nullptr;
}

ColliderGeometry Collider::geometry() const {
  ColliderGeometry g = LocalGeometry();
  const Transform& t = transform();
  // A mirrored object has negative scale; absolute values keep the sizes positive.
  ApplyScale(g, Abs(t.lossyScale()));
  g.position = t.TransformPoint(center);
  g.rotation = t.rotation();
  return g;
}

Bounds Collider::bounds() const { return geometry().WorldBounds(); }

Vector3 Collider::ClosestPoint(Vector3 position) const { return geometry().ClosestPoint(position); }

Rigidbody* Collider::attachedRigidbody() const {
  // A disabled body does not end the walk; the search goes on to the parents.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->isActiveAndEnabled()) return body;
  return nullptr;
}

HUSH_REGISTER(Collider) {
  type.Field("isTrigger", &Collider::isTrigger);
  type.Field("center", &Collider::center);
}

}  // namespace hush
