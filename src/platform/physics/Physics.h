#pragma once
// Physics: the queries and settings game code asks for (rays, shape casts,
// overlaps, layer collisions, gravity), forwarded to the current engine's
// PhysicsWorld. Only live colliders (enabled, on active objects) are seen,
// and queries see poses as of now, even right after a teleport. With no
// engine every query comes back empty.
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/physics/RaycastHit.h"

namespace hush {

class Collider;

class Physics {
 public:
  static constexpr int ALL_LAYERS = ~0;

  // --- rays --------------------------------------------------------------------
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = ALL_LAYERS, QueryTriggers triggers = QueryTriggers::Ignore);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int layerMask = ALL_LAYERS, QueryTriggers triggers = QueryTriggers::Ignore);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            int layerMask = ALL_LAYERS, QueryTriggers triggers = QueryTriggers::Ignore);
  // The same into the caller's list, which keeps its memory: a ray cast every
  // frame then allocates nothing. Returns the number of hits.
  static int RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits,
                        float maxDistance = Mathf::Infinity, int layerMask = ALL_LAYERS,
                        QueryTriggers triggers = QueryTriggers::Ignore);
  // Is there anything between two points?
  static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = ALL_LAYERS,
                       QueryTriggers triggers = QueryTriggers::Ignore);

  // --- shape casts (they do not report what they start inside of) ----------------
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, int layerMask = ALL_LAYERS,
                         QueryTriggers triggers = QueryTriggers::Ignore);
  // A capsule with cap centres point1 and point2.
  static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance = Mathf::Infinity, int layerMask = ALL_LAYERS,
                          QueryTriggers triggers = QueryTriggers::Ignore);

  // --- overlaps ----------------------------------------------------------------
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = ALL_LAYERS,
                                              QueryTriggers triggers = QueryTriggers::Ignore);
  static bool CheckSphere(Vector3 center, float radius, int layerMask = ALL_LAYERS,
                          QueryTriggers triggers = QueryTriggers::Ignore);
  static bool CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask = ALL_LAYERS,
                           QueryTriggers triggers = QueryTriggers::Ignore);

  // --- settings ----------------------------------------------------------------
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);
  // Queries see moved transforms at once, but changed collider fields (a
  // resized zone) only from the next physics step; this applies them now.
  static void SyncTransforms();
};

}  // namespace hush
