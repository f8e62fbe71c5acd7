// The browser build has no Recast/Detour (Debian's source package for it
// cannot be fetched here), so it builds no navigation mesh: Build says so,
// and agents that need a mesh stay where they stand, as they do on any floor
// without one. Everything else about the residents is the same. Keep this in
// step with NavMesh.h.
#include "platform/nav/NavMesh.h"

namespace hush {

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;
void NavMesh::Deleter::operator()(dtNavMesh*) const {}
void NavMesh::Deleter::operator()(dtNavMeshQuery*) const {}

bool NavMesh::Build(const NavTriangles&, const NavMeshSettings& settings, std::string& error) {
  _settings = settings;
  ++_generation;
  error = "this build has no navigation meshes";
  return false;
}

int NavMesh::polygonCount() const { return 0; }
unsigned int NavMesh::NearestPolygon(Vector3, float, Vector3&) const { return 0; }
bool NavMesh::SamplePosition(Vector3, float, Vector3&) const { return false; }
bool NavMesh::FindPath(Vector3, Vector3, std::vector<Vector3>&) const { return false; }
NavPoint NavMesh::MoveAlongSurface(NavPoint from, Vector3) const { return from; }

}  // namespace hush
