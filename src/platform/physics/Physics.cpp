/*
 * Static front for game code that hands each call to the current engine's PhysicsWorld. Queries
 * look the world up with Existing and answer false, empty or a default when there is none, so
 * asking does not create one. The two setters, for gravity and layer collisions, use Current
 * instead, which makes the world if needed so that the setting has somewhere to live. No state is
 * kept here.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace hush {

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  return world && world->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggers triggers) {
  RaycastHit ignored;
  // The hit is still computed and then dropped, so this form answers exactly as the one that
  // reports it.
  return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  RaycastAll(origin, direction, hits, maxDistance, layerMask, triggers);
  return hits;
}

int Physics::RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                        int layerMask, QueryTriggers triggers) {
  // Cleared here as well as in the world, because without a world nothing else would remove the
  // hits of an earlier call.
  hits.clear();
  if (PhysicsWorld* world = PhysicsWorld::Existing())
    world->RaycastAll(origin, direction, maxDistance, layerMask, triggers, hits);
  return static_cast<int>(hits.size());
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask, QueryTriggers triggers) {
  const Vector3 line = end - start;
  // The line serves as both direction and length: from (0, 0, 0) to (0, 0, 4) it casts along Z for
  // 4 units. Equal points give a zero direction, which the world answers with false.
  return Raycast(start, line, hit, line.Magnitude(), layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  return world && world->SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance, int layerMask, QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  return world && world->CapsuleCast(point1, point2, radius, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  return world ? world->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggers triggers) {
  // A capsule whose ends coincide has no straight part, and the world tests it as a sphere.
  return CheckCapsule(center, center, radius, layerMask, triggers);
}

bool Physics::CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask, QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  return world && world->CheckCapsule(start, end, radius, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // Without an engine the request is dropped, not remembered for later.
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  // With no world this says false, meaning the layers are not ignored, which matches a new matrix
  // where every pair collides.
  return world && world->GetIgnoreLayerCollision(layer1, layer2);
}

Vector3 Physics::gravity() {
  PhysicsWorld* world = PhysicsWorld::Existing();
  // The fallback equals the starting value of PhysicsWorld::gravity; change both together, or the
  // answer will jump when the world is first made.
  return world ? world->gravity : Vector3{0, -9.81f, 0};
}

void Physics::SetGravity(Vector3 gravity) {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->gravity = gravity;
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* world = PhysicsWorld::Existing()) world->SyncAll();
}

}  // namespace hush
