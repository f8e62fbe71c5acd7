/*
 * Gathers the level's solid colliders as triangles, has NavMesh build from them and steps the
 * enrolled agents over the result. AfterUpdate fetches the mesh once through Mesh(), which builds
 * it if _built is false, and passes it to each agent's Step. Agents may enrol or leave while that
 * loop runs, so the list is only compacted after it.
 */
#include "platform/nav/NavSystem.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/services/Log.h"

namespace hush {
namespace {

// Characters move, so they are no part of the floor plan.
bool IsLevelGeometry(const Collider& c) {
  if (!c.isActiveAndEnabled() || c.isTrigger || c.attachedRigidbody()) return false;
  if (dynamic_cast<const CharacterController*>(&c)) return false;
  // Looks up the hierarchy too, so a collider on a child of an agent does not become an obstacle
  // to it.
  return !c.GetComponentInParent<NavMeshAgent>();
}

// A box with its faces wound so that their normals point out of it, which is
// how Recast tells a floor (normal up) from a ceiling.
void AddBox(const ColliderGeometry& g, Vector3 halfExtents, NavTriangles& out) {
  std::array<Vector3, 8> c;
  // The bits of i choose the signs of x, y and z: corner 5 (binary 101) is +x, -y, +z.
  for (int i = 0; i < 8; ++i)
    c[size_t(i)] = g.position + g.rotation * Vector3{i & 1 ? halfExtents.x : -halfExtents.x,
                                                     i & 2 ? halfExtents.y : -halfExtents.y,
                                                     i & 4 ? halfExtents.z : -halfExtents.z};
  static constexpr int FACES[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                      {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  for (const auto& f : FACES) {
    Vector3 a = c[size_t(f[0])], b = c[size_t(f[1])], d = c[size_t(f[2])], e = c[size_t(f[3])];
    const Vector3 centre = (a + b + d + e) * 0.25f;
    // The top face 2, 3, 7, 6 first gives a normal pointing down; swapping b and e makes it 2, 6,
    // 7, 3, whose normal points up.
    if (Vector3::Dot(Vector3::Cross(b - a, d - a), centre - g.position) < 0) std::swap(b, e);
    out.Add(a, b, d);
    out.Add(a, d, e);
  }
}

// Round shapes stand in as the boxes around them: close enough for walking round.
void AddShape(const ColliderGeometry& g, NavTriangles& out) {
  switch (g.kind) {
    case ColliderGeometry::Kind::Box:
      AddBox(g, g.halfExtents, out);
      break;
    case ColliderGeometry::Kind::Sphere:
      AddBox(g, {g.radius, g.radius, g.radius}, out);
      break;
    case ColliderGeometry::Kind::Capsule: {
      // Only the capsule's own axis grows: radius 0.3 and halfSegment 0.6 give a half extent of
      // 0.9 along it.
      Vector3 half{g.radius, g.radius, g.radius};
      (g.axis == 0 ? half.x : g.axis == 1 ? half.y : half.z) += g.halfSegment;
      AddBox(g, half, out);
      break;
    }
  }
}

}  // namespace

NavTriangles NavSystem::CollectStaticGeometry() {
  NavTriangles triangles;
  for (const auto& scene : Engine::Current().scenes())
    for (const auto& object : scene->objects())
      for (const Collider* c : object->GetComponents<Collider>())
        if (IsLevelGeometry(*c)) AddShape(c->geometry(), triangles);
  return triangles;
}

const NavMesh& NavSystem::Mesh() {
  if (_built) return _mesh;
  // Set before the build, so a failed one is not tried again, or logged again, on every call until
  // the mesh is invalidated.
  _built = true;
  const auto start = std::chrono::steady_clock::now();
  std::string error;
  if (!_mesh.Build(CollectStaticGeometry(), settings, error)) Log::Warning("navigation mesh: " + error);
  _buildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return _mesh;
}

void NavSystem::Add(NavMeshAgent& agent) {
  if (std::find(_agents.begin(), _agents.end(), &agent) == _agents.end()) _agents.push_back(&agent);
}

void NavSystem::Remove(NavMeshAgent& agent) {
  // The slot is emptied, not erased: an agent may be disabled during its own Step, and erasing
  // would shift the next one past the loop's index.
  auto it = std::find(_agents.begin(), _agents.end(), &agent);
  if (it == _agents.end()) return;
  *it = nullptr;
  _agentsDirty = true;
}

void NavSystem::AfterUpdate() {
  if (_agents.empty()) return;
  const float dt = Time::deltaTime();
  const NavMesh& mesh = Mesh();
  // Goes by index and reads the size anew each time, because an Add from within a Step may
  // reallocate the list.
  for (size_t i = 0; i < _agents.size(); ++i)
    if (NavMeshAgent* agent = _agents[i]) agent->Step(mesh, dt);
  if (_agentsDirty) std::erase(_agents, nullptr);
  _agentsDirty = false;
}

}  // namespace hush
