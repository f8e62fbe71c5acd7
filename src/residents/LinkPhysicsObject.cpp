#include "residents/LinkPhysicsObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace hush {

// While a scene loads, what lies below may not be in the physics world yet;
// the cast then waits for the first frame.
void LinkPhysicsObject::OnEnable() {
  if (!Engine::Current().inBatch()) Link();
}

void LinkPhysicsObject::Start() { Link(); }

// Its own colliders are not something to stand on.
void LinkPhysicsObject::Link() {
  for (const RaycastHit& hit :
       Physics::RaycastAll(transform().position(), Vector3::down(), REACH, DEFAULT_LAYER_MASK, QueryTriggers::Ignore)) {
    if (hit.rigidbody || !hit.collider) continue;
    Transform& below = hit.collider->transform();
    if (below.IsChildOf(transform())) continue;
    transform().SetParent(&below, true);
    break;
  }
  Destroy(*this);
}

HUSH_REGISTER(LinkPhysicsObject) { type.Base<SceneScript>(); }

}  // namespace hush
