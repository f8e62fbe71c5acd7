#pragma once
// NavMeshAgent: walks its object over the level's navigation mesh. Given a
// destination (or a list of waypoints it visits in turn, over and over), it
// asks Detour for the corners of the way there and follows them at `speed`,
// its feet on the floor and its body `baseOffset` above them, turning to face
// where it goes. Residents that stroll (the dancer) carry one.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavMesh.h"

namespace hush {

class Transform;

class NavMeshAgent : public Component {
 public:
  // --- lifecycle -------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;

  // --- operations --------------------------------------------------------------
  // False (and no path) when the point is nowhere near the floor or the agent
  // is not on it; a goal out of reach leads as close as the floor allows.
  bool SetDestination(Vector3 target);
  void ResetPath();

  // --- queries -------------------------------------------------------------------
  Vector3 destination() const { return _destination; }
  bool hasPath() const { return _hasPath; }
  // Within stoppingDistance of the destination, on a path that leads to it.
  bool reached() const;
  // Along the remaining corners; 0 without a path.
  float remainingDistance() const;
  Vector3 velocity() const { return _velocity; }
  // The point on the floor under the body.
  Vector3 nextPosition() const;
  const std::vector<Vector3>& corners() const { return _corners; }
  int waypointIndex() const { return _waypoint; }

  // --- navigation system internals ---------------------------------------------------
  void Step(const NavMesh& mesh, float dt);

  // --- scene-set fields ----------------------------------------------------------
  float speed = 1.5f;                     // metres per second
  float angularSpeed = 240;               // degrees per second
  float stoppingDistance = 0;             // how near counts as there
  float baseOffset = 0;                   // height of the object above the floor it walks
  std::vector<Ref<Transform>> waypoints;  // visited in order, then from the first again

 private:
  void NextWaypoint();
  void Turn(Vector3 heading, float dt);

  std::vector<Vector3> _corners;
  size_t _next = 0;
  Vector3 _destination{};
  Vector3 _velocity{};
  NavPoint _onFloor;  // where the feet stood after the last step
  int _meshGeneration = -1;
  bool _hasPath = false;
  bool _complete = false;
  int _waypoint = -1;
};

}  // namespace hush
