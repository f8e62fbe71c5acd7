/*
 * Turns a target into a list of corners and walks the feet along it, frame by frame.
 * SetDestination fills _corners from the mesh, and Step spends a distance budget on them from
 * _next onward, then lets MoveAlongSurface settle the spot, which gives both the new position and
 * the velocity. Distances are measured from the feet, baseOffset below the transform. Steps come
 * from NavSystem, so only between OnEnable and OnDisable.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavSystem.h"

namespace hush {
namespace {

constexpr float ARRIVED = 0.05f;  // metres: a corner this near is passed

float Flat(Vector3 v) { return Vector3{v.x, 0, v.z}.Magnitude(); }

}  // namespace

void NavMeshAgent::OnEnable() { Engine::Current().System<NavSystem>().Add(*this); }

void NavMeshAgent::OnDisable() {
  if (auto* system = Engine::Current().FindSystem<NavSystem>()) system->Remove(*this);
}

Vector3 NavMeshAgent::nextPosition() const { return transform().position() - Vector3{0, baseOffset, 0}; }

bool NavMeshAgent::SetDestination(Vector3 target) {
  _destination = target;
  const NavMesh& mesh = Engine::Current().System<NavSystem>().Mesh();
  std::vector<Vector3> corners;
  if (!mesh.FindPath(nextPosition(), target, corners)) {
    ResetPath();
    return false;
  }
  Vector3 goal;
  // FindPath also succeeds with a way that stops short, so the path is complete only if its end
  // lies within 5 cm of the floor nearest the target. An incomplete path is still walked, but
  // reached() stays false on it.
  _complete = mesh.SamplePosition(target, 2, goal) && Vector3::Distance(corners.back(), goal) <= ARRIVED;
  _corners = std::move(corners);
  _next = 1;  // the first corner is where the agent stands
  _hasPath = true;
  return true;
}

void NavMeshAgent::ResetPath() {
  _corners.clear();
  _next = 0;
  _hasPath = false;
  _complete = false;
  _velocity = {};
}

bool NavMeshAgent::reached() const {
  return _hasPath && _complete && remainingDistance() <= stoppingDistance + ARRIVED;
}

float NavMeshAgent::remainingDistance() const {
  if (!_hasPath) return 0;
  float total = 0;
  Vector3 from = nextPosition();
  for (size_t i = _next; i < _corners.size(); ++i) {
    total += Vector3::Distance(from, _corners[i]);
    from = _corners[i];
  }
  return total;
}

void NavMeshAgent::NextWaypoint() {
  if (waypoints.empty()) return;
  for (size_t tries = 0; tries < waypoints.size(); ++tries) {
    // _waypoint starts at -1, so the first call picks index 0; of three, 2 wraps to 0. Trying each
    // entry at most once ends the loop when none can be used.
    _waypoint = int((size_t(_waypoint + 1)) % waypoints.size());
    if (const Transform* point = waypoints[size_t(_waypoint)].Get(); point && SetDestination(point->position())) return;
  }
}

// Follows the corners by this frame's distance, then lets the floor have the
// last word on where the feet end up, so the body never leaves it.
void NavMeshAgent::Step(const NavMesh& mesh, float dt) {
  if (mesh.empty() || dt <= 0) return;
  if ((!_hasPath || reached()) && !waypoints.empty()) NextWaypoint();
  const Vector3 feet = nextPosition();
  Vector3 goal = feet;
  // At 1.5 m/s and 0.02 s the budget is 0.03 m, but with 1.02 m left and a stoppingDistance of 1
  // it is cut to 0.02 m.
  float budget = Mathf::Min(speed * dt, Mathf::Max(0.0f, remainingDistance() - stoppingDistance));
  while (_hasPath && _next < _corners.size() && budget > 0) {
    const Vector3 corner = _corners[_next];
    const float distance = Flat(corner - goal);
    if (distance <= budget + ARRIVED) {
      goal = corner;
      budget -= distance;
      ++_next;
    } else {
      // Here distance exceeds ARRIVED, so the division never meets zero.
      goal += (corner - goal) * (budget / distance);
      budget = 0;
    }
  }
  // The last step's polygon saves a search, unless someone else moved the body
  // (or the mesh was made anew) since.
  const Vector3 moved = feet - _onFloor.position;
  // The limit is squared: 1e-4 means 1 cm across. Height is left out, and polygon 0 makes the mesh
  // search afresh.
  if (_meshGeneration != mesh.generation() || Vector3{moved.x, 0, moved.z}.SqrMagnitude() > 1e-4f) _onFloor = {feet, 0};
  _meshGeneration = mesh.generation();
  const Vector3 from = _onFloor.polygon ? _onFloor.position : feet;
  _onFloor = mesh.MoveAlongSurface(_onFloor, goal);
  _velocity = (_onFloor.position - from) / dt;
  transform().SetPosition(_onFloor.position + Vector3{0, baseOffset, 0});
  Turn(_velocity, dt);
}

void NavMeshAgent::Turn(Vector3 heading, float dt) {
  heading.y = 0;
  // Below 1 mm/s there is no usable direction, so the agent keeps its facing.
  if (heading.SqrMagnitude() < 1e-6f) return;
  const Quaternion goal = Quaternion::LookRotation(heading.Normalized());
  transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), goal, angularSpeed * dt));
}

HUSH_REGISTER(NavMeshAgent) {
  type.Base<Component>();
  type.Field("speed", &NavMeshAgent::speed);
  type.Field("angularSpeed", &NavMeshAgent::angularSpeed);
  type.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
  type.Field("baseOffset", &NavMeshAgent::baseOffset);
  type.Field("waypoints", &NavMeshAgent::waypoints);
  type.Property("reached", &NavMeshAgent::reached);
  type.Property("hasPath", &NavMeshAgent::hasPath);
  type.Property("remainingDistance", &NavMeshAgent::remainingDistance);
  type.Property("waypoint", &NavMeshAgent::waypointIndex);
  type.Op("SetDestination", &NavMeshAgent::SetDestination);
}

}  // namespace hush
