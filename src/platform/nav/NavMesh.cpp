// NavMesh: sections — triangles · Recast build · Detour queries.
#include "platform/nav/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <cmath>

namespace hush {
namespace {

constexpr unsigned short WALKABLE = 1;  // the one polygon flag agents walk on
constexpr int MAX_POLYS = 512;          // the longest corridor a path may take
constexpr int MAX_CORNERS = 256;
// Size of the query's search node pool; a search that uses it up settles for the best partial
// corridor found so far.
constexpr int QUERY_NODES = 4096;
// Six is also Detour's own limit per polygon, and dtCreateNavMeshData refuses a larger value.
constexpr int VERTS_PER_POLY = 6;

Vector3 FromFloats(const float* f) { return {f[0], f[1], f[2]}; }

// Recast's objects each have their own pair of allocate and free functions;
// this owns one of them for the length of a build.
template <class T, T* (*ALLOCATE)(), void (*FREE)(T*)> struct Owned {
  T* p = ALLOCATE();
  Owned() = default;
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { FREE(p); }
};
using Heightfield = Owned<rcHeightfield, rcAllocHeightfield, rcFreeHeightField>;
using CompactHeightfield = Owned<rcCompactHeightfield, rcAllocCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = Owned<rcContourSet, rcAllocContourSet, rcFreeContourSet>;
using PolyMesh = Owned<rcPolyMesh, rcAllocPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = Owned<rcPolyMeshDetail, rcAllocPolyMeshDetail, rcFreePolyMeshDetail>;

// Turns world units into Recast's cell counts, rounding against the agent: height and radius go
// up, climb goes down. With both cell sizes 0.25, a height of 1.8 is 7.2 and becomes 8, a climb of
// 0.6 is 2.4 and becomes 2, and a radius of 0.4 is 1.6 and becomes 2. Both cell sizes are
// divisors, so they must be above zero.
rcConfig ConfigFor(const NavMeshSettings& s, const float* bmin, const float* bmax) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(12 / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  // Region areas count cells: isolated regions under 64 are dropped, and those under 400 are
  // merged into neighbours where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = VERTS_PER_POLY;
  cfg.detailSampleDist = s.cellSize * 6;
  cfg.detailSampleMaxError = s.cellHeight;
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

}  // namespace

// --- triangles ---------------------------------------------------------------------

// --- Recast build ---------------------------------------------------------------------

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

// Detour objects come from dtAlloc functions, so they must go back through the matching dtFree
// rather than plain delete.
void NavMesh::Deleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::Deleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

// The usual Recast pipeline: voxelise the solids, keep the spans an agent can
// stand on, carve the agent's radius off the walls, cut the floor into regions
// and outline them as convex polygons, then hand those to Detour.
bool NavMesh::Build(const NavTriangles& solids, const NavMeshSettings& settings, std::string& error) {
  // The query points into the mesh, so it goes first. Both then stay null until the very end, and
  // a failed build leaves a NavMesh whose lookups find nothing.
  _query.reset();
  _mesh.reset();
  _settings = settings;
  ++_generation;
  if (solids.count() == 0) {
    error = "no solid geometry to walk on";
    return false;
  }
  std::vector<float> verts;
  verts.reserve(solids.vertices.size() * 3);
  for (const Vector3& v : solids.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
  const int nv = static_cast<int>(solids.vertices.size());
  const int nt = solids.count();

  float bmin[3], bmax[3];
  rcCalcBounds(verts.data(), nv, bmin, bmax);
  rcConfig cfg = ConfigFor(settings, bmin, bmax);
  rcContext ctx(false);

  Heightfield solid;
  if (!rcCreateHeightfield(&ctx, *solid.p, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    error = "could not make the voxel field";
    return false;
  }
  // Areas start at 0, Recast's null area, and only triangles within the slope limit are marked.
  // Steep ones are still rasterised, so they block the agent without being floor.
  std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, solids.indices.data(), nt, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nv, solids.indices.data(), areas.data(), nt, *solid.p,
                            cfg.walkableClimb)) {
    error = "could not voxelise the geometry";
    return false;
  }
  // This filter goes first because it can mark low obstacles walkable again; run later, it could
  // restore spans the ledge filter had removed.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid.p);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid.p);

  CompactHeightfield open;
  ContourSet contours;
  PolyMesh polys;
  PolyMeshDetail detail;
  // Each stage reads what earlier ones wrote, and || stops at the first failure. Erosion has to
  // come before the distance field and regions, or polygons would reach right up to the walls.
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p, *open.p) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *open.p) || !rcBuildDistanceField(&ctx, *open.p) ||
      !rcBuildRegions(&ctx, *open.p, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
      !rcBuildContours(&ctx, *open.p, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours.p) ||
      !rcBuildPolyMesh(&ctx, *contours.p, cfg.maxVertsPerPoly, *polys.p) ||
      !rcBuildPolyMeshDetail(&ctx, *polys.p, *open.p, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail.p)) {
    error = "could not outline the walkable floor";
    return false;
  }
  if (polys.p->npolys == 0) {
    error = "nothing in the geometry is walkable";
    return false;
  }
  // Detour's default filter skips polygons with no flags set, so a 0 here keeps them out of paths.
  for (int i = 0; i < polys.p->npolys; ++i) polys.p->flags[i] = polys.p->areas[i] == RC_WALKABLE_AREA ? WALKABLE : 0;

  // The pointers lend the arrays of polys and detail to dtCreateNavMeshData, which copies them
  // into one block. Agent sizes go in as world units here, not as the cell counts in cfg.
  dtNavMeshCreateParams params{};
  params.verts = polys.p->verts;
  params.vertCount = polys.p->nverts;
  params.polys = polys.p->polys;
  params.polyAreas = polys.p->areas;
  params.polyFlags = polys.p->flags;
  params.polyCount = polys.p->npolys;
  params.nvp = polys.p->nvp;
  params.detailMeshes = detail.p->meshes;
  params.detailVerts = detail.p->verts;
  params.detailVertsCount = detail.p->nverts;
  params.detailTris = detail.p->tris;
  params.detailTriCount = detail.p->ntris;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  rcVcopy(params.bmin, polys.p->bmin);
  rcVcopy(params.bmax, polys.p->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
    error = "could not pack the floor for path finding";
    return false;
  }
  std::unique_ptr<dtNavMesh, Deleter> mesh(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA the mesh owns data once init succeeds; until then it has no owner, so
  // the failure path frees it by hand.
  if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    error = "could not load the floor for path finding";
    return false;
  }
  std::unique_ptr<dtNavMeshQuery, Deleter> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), QUERY_NODES))) {
    error = "could not start the path search";
    return false;
  }
  _mesh = std::move(mesh);
  _query = std::move(query);
  return true;
}

int NavMesh::polygonCount() const {
  if (!_mesh) return 0;
  // The const reference selects the public const overload of getTile. Build loads one data block,
  // which makes a single tile at index 0.
  const dtNavMesh& mesh = *_mesh;
  const dtMeshTile* tile = mesh.getTile(0);
  return tile && tile->header ? tile->header->polyCount : 0;
}

// --- Detour queries ----------------------------------------------------------------------

unsigned int NavMesh::NearestPolygon(Vector3 point, float reach, Vector3& nearest) const {
  if (!_query) return 0;
  const float centre[3] = {point.x, point.y, point.z};
  // Extents are half sizes: a reach of 2 searches 2 to each side and 4 up and down.
  const float extents[3] = {reach, 2 * reach, reach};
  dtQueryFilter filter;
  dtPolyRef ref = 0;
  float found[3];
  // The search can succeed and still leave ref at 0 when the box holds no polygon. The caller's
  // nearest is written only on success.
  if (dtStatusFailed(_query->findNearestPoly(centre, extents, &filter, &ref, found)) || !ref) return 0;
  // Detour clamps the search box to the mesh's own box, so a point far above
  // or below the floor can still find it; keep to the box that was asked for.
  const Vector3 candidate = FromFloats(found);
  const Vector3 off = candidate - point;
  if (std::fabs(off.x) > reach || std::fabs(off.y) > 2 * reach || std::fabs(off.z) > reach) return 0;
  nearest = candidate;
  return ref;
}

bool NavMesh::SamplePosition(Vector3 point, float reach, Vector3& onFloor) const {
  return NearestPolygon(point, reach, onFloor) != 0;
}

// True means there are corners to follow, not that the goal is reached: an unreachable goal gives
// a route to the closest place found. False leaves corners empty. With no mesh, NearestPolygon
// returns 0 and the query is not touched.
bool NavMesh::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const {
  corners.clear();
  const float reach = 2 * _settings.agentHeight;
  Vector3 start, end;
  const dtPolyRef startRef = NearestPolygon(from, reach, start);
  const dtPolyRef endRef = NearestPolygon(to, reach, end);
  if (!startRef || !endRef) return false;
  const float s[3] = {start.x, start.y, start.z};
  float e[3] = {end.x, end.y, end.z};
  dtQueryFilter filter;
  dtPolyRef corridor[MAX_POLYS];
  int count = 0;
  if (dtStatusFailed(_query->findPath(startRef, endRef, s, e, &filter, corridor, &count, MAX_POLYS)) || count == 0)
    return false;
  // An unreachable goal: head for the nearest point of the last polygon reached.
  if (corridor[count - 1] != endRef) _query->closestPointOnPoly(corridor[count - 1], e, e, nullptr);
  float straight[MAX_CORNERS * 3];
  int cornerCount = 0;
  if (dtStatusFailed(
          _query->findStraightPath(s, e, corridor, count, straight, nullptr, nullptr, &cornerCount, MAX_CORNERS)))
    return false;
  for (int i = 0; i < cornerCount; ++i) corners.push_back(FromFloats(straight + 3 * i));
  return !corners.empty();
}

// Slides a point along the floor towards to, stopping at walls, and hands back the polygon it ends
// on so that the next call can skip the search. A polygon of 0 means not known yet: it is looked
// up from the position, and a position with no floor in reach comes back unchanged, with 0 again.
NavPoint NavMesh::MoveAlongSurface(NavPoint from, Vector3 to) const {
  if (!from.polygon) from.polygon = NearestPolygon(from.position, 2 * _settings.agentHeight, from.position);
  if (!from.polygon || !_mesh->isValidPolyRef(from.polygon)) return {from.position, 0};
  const float s[3] = {from.position.x, from.position.y, from.position.z};
  const float e[3] = {to.x, to.y, to.z};
  dtQueryFilter filter;
  float result[3];
  dtPolyRef visited[16];
  int visitedCount = 0;
  if (dtStatusFailed(_query->moveAlongSurface(from.polygon, s, e, &filter, result, visited, &visitedCount, 16)) ||
      visitedCount == 0)
    return from;
  // moveAlongSurface keeps the height it started at; the floor may have risen or fallen.
  const dtPolyRef end = visited[visitedCount - 1];
  // Starts as the old height, which stands if getPolyHeight fails.
  float height = result[1];
  if (dtStatusSucceed(_query->getPolyHeight(end, result, &height))) result[1] = height;
  return {FromFloats(result), end};
}

}  // namespace hush
