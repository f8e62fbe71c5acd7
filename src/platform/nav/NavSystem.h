#pragma once
// NavSystem: the level's navigation mesh and the agents that walk it. The
// mesh is made on first demand from the static colliders of the loaded scenes
// (solid colliders with no rigid body, leaving out characters: the player's
// controller and the agents themselves) and forgotten when a scene unloads.
// After Update, every live agent takes its step along its path.
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/nav/NavMesh.h"

namespace hush {

class NavMeshAgent;

class NavSystem final : public EngineSystem {
 public:
  void AfterUpdate() override;
  void OnSceneUnloading(Scene&) override { _built = false; }

  // The mesh of the loaded level, built now if it is not yet (an empty one
  // when the level has nothing to walk on; the reason goes to the log once).
  const NavMesh& Mesh();
  // Makes the mesh again at the next demand (after the level changed).
  void Invalidate() { _built = false; }
  // The solid triangles the mesh is made from.
  static NavTriangles CollectStaticGeometry();

  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);

  NavMeshSettings settings;
  double lastBuildMilliseconds() const { return _buildMs; }

 private:
  NavMesh _mesh;
  bool _built = false;
  double _buildMs = 0;
  std::vector<NavMeshAgent*> _agents;
  bool _agentsDirty = false;
};

}  // namespace hush
