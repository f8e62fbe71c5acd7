#pragma once
// NavMesh: the walkable floor of a level, made by Recast from the triangles of
// its solid geometry and searched by Detour. Agents ask it for the corners of
// the shortest walkable way between two points and for the floor under a
// point. One tile covers the whole level, which is small enough for that.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace hush {

struct NavMeshSettings {
  float cellSize = 0.2f;     // horizontal voxel size, metres
  float cellHeight = 0.02f;  // vertical voxel size, metres: how far off the floor feet may float
  float agentRadius = 0.3f;  // walls keep this far from the walkable edge
  float agentHeight = 1.8f;  // a ceiling lower than this is no floor
  float agentClimb = 0.35f;  // steps up to this high are walked over
  float maxSlope = 45;       // degrees
};

// A place on the floor: the point, and the polygon of the mesh it lies in
// (0 when not known yet), so walking on from it needs no search.
struct NavPoint {
  Vector3 position{};
  unsigned int polygon = 0;
};

// Solid triangles: three corners each, in world space.
struct NavTriangles {
  std::vector<Vector3> vertices;
  std::vector<int> indices;

  void Add(Vector3 a, Vector3 b, Vector3 c) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
  }
  int count() const { return static_cast<int>(indices.size() / 3); }
};

class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // --- building ------------------------------------------------------------------
  // Replaces the mesh; false (and `error` saying why) leaves it empty.
  bool Build(const NavTriangles& solids, const NavMeshSettings& settings, std::string& error);
  bool empty() const { return !_query; }
  // Counts the builds: a NavPoint from an earlier one means nothing.
  int generation() const { return _generation; }
  int polygonCount() const;

  // --- queries ---------------------------------------------------------------------
  // The floor point nearest to `point`, searched within `reach` metres across
  // and twice that up and down; false when there is none.
  bool SamplePosition(Vector3 point, float reach, Vector3& onFloor) const;
  // The corners of the shortest way over the floor from `from` to `to` (both
  // snapped to the floor first), starting with the start and ending with the
  // end or, when `to` cannot be reached, with the nearest reachable point.
  bool FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const;
  // Walks from `from` towards `to` over the floor, sliding along its edges
  // instead of leaving it, and returns where it ends up (on the floor). A
  // start without its polygon is first snapped to the floor; off it, nothing moves.
  NavPoint MoveAlongSurface(NavPoint from, Vector3 to) const;

 private:
  struct Deleter {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
  };
  unsigned int NearestPolygon(Vector3 point, float reach, Vector3& nearest) const;

  std::unique_ptr<dtNavMesh, Deleter> _mesh;
  std::unique_ptr<dtNavMeshQuery, Deleter> _query;
  NavMeshSettings _settings;
  int _generation = 0;
};

}  // namespace hush
