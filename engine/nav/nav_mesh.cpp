#include "engine/nav/nav_mesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/process_global.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// Agent and voxel sizes of every mesh: a walker 2 units tall and 0.3 wide that climbs 0.4.
constexpr float kCellSize = 0.2f;
constexpr float kCellHeight = 0.1f;
constexpr float kAgentHeight = 2.0f;
constexpr float kAgentRadius = 0.3f;
constexpr float kAgentClimb = 0.4f;
constexpr float kSlopeDegrees = 45.0f;
constexpr std::uint16_t kWalkableFlag = 1;
constexpr int kMaxPolys = 512;
// How far off the mesh an end of a path may be and still count as on it.
constexpr float kPathSnap[3] = {0.6f, 2.0f, 0.6f};

struct MeshDeleter {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

// A ground polygon's corners, for Detour's inside test without a call. One whose corners and
// detail points all stand at one height is flat: Detour's height over it is that height wherever
// the point is inside it, so only the inside test is left to ask.
struct FlatPolygon {
  float verts[DT_VERTS_PER_POLYGON * 3];
  int corners = 0;  // 0 when not a ground polygon
  int count = 0;  // 0 when the polygon is not flat
  float height = 0.0f;
  float minZ = 0.0f, maxZ = 0.0f;  // of its corners
};

struct State {
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  std::size_t polys = 0;
  // By polygon index of the mesh's one tile, and the salt its polygon references carry.
  std::vector<FlatPolygon> flat;
  unsigned int salt = 0;
  std::uint64_t builds = 1;  // bumped by every Build and Clear; hints of an older mesh are stale
  // The filter of the last area mask asked for: queries come many a frame, nearly all one mask.
  dtQueryFilter filter;
  std::optional<std::int32_t> filterMask;
  // The last polygon height asked for (Detour's answer depends on x and z alone).
  struct {
    std::uint64_t polygon = 0;
    float x = 0.0f, z = 0.0f, height = 0.0f;
    bool over = false;
    bool insideCorners = false;  // over it by the flat polygon's own inside test
  } lastHeight;
};
State& Current() { return ProcessGlobal<State>(); }

template <class T, void (*Free)(T*)>
struct RcPtr {
  T* p;
  explicit RcPtr(T* ptr) : p(ptr) {}
  ~RcPtr() { Release(); }
  RcPtr(const RcPtr&) = delete;
  RcPtr& operator=(const RcPtr&) = delete;
  T& operator*() const { return *p; }
  // Each stage's input goes as soon as the stage after it is built: a large scene's heightfield
  // alone is megabytes, and holding every stage to the end would stack them all.
  void Release() {
    Free(p);
    p = nullptr;
  }
};

const dtQueryFilter& Filter(State& s, std::int32_t areaMask) {
  if (s.filterMask != areaMask) {
    s.filter.setIncludeFlags(static_cast<std::uint16_t>(areaMask & 0xffff));
    s.filter.setExcludeFlags(0);
    s.filterMask = areaMask;
  }
  return s.filter;
}

std::vector<FlatPolygon> FlatPolygons(const dtMeshTile& tile) {
  std::vector<FlatPolygon> flat(static_cast<std::size_t>(tile.header->polyCount));
  for (int i = 0; i < tile.header->polyCount; ++i) {
    const dtPoly& poly = tile.polys[i];
    if (poly.getType() != DT_POLYTYPE_GROUND || tile.detailMeshes == nullptr) continue;
    const dtPolyDetail& detail = tile.detailMeshes[i];
    FlatPolygon& f = flat[static_cast<std::size_t>(i)];
    const float height = tile.verts[poly.verts[0] * 3 + 1];
    bool level = true;
    for (int v = 0; v < poly.vertCount; ++v) {
      const float* at = &tile.verts[poly.verts[v] * 3];
      dtVcopy(&f.verts[v * 3], at);
      level = level && at[1] == height;
    }
    f.corners = poly.vertCount;
    f.minZ = f.maxZ = f.verts[2];
    for (int v = 1; v < poly.vertCount; ++v) {
      f.minZ = std::min(f.minZ, f.verts[v * 3 + 2]);
      f.maxZ = std::max(f.maxZ, f.verts[v * 3 + 2]);
    }
    for (unsigned int v = 0; v < detail.vertCount; ++v) {
      level = level && tile.detailVerts[(detail.vertBase + v) * 3 + 1] == height;
    }
    if (!level || detail.triCount == 0) continue;
    f.count = poly.vertCount;
    f.height = height;
  }
  return flat;
}

// A large scene is built in square tiles of this many cells a side and the tiles' polygons merged
// into one mesh: a tile's heightfields are a fraction of the whole scene's (a 100 x 100 scene's
// took 9 MB at once), and each tile's go before the next is built.
constexpr int kTileCells = 256;

struct PolyMeshFree {
  void operator()(rcPolyMesh* m) const { rcFreePolyMesh(m); }
};
struct DetailMeshFree {
  void operator()(rcPolyMeshDetail* m) const { rcFreePolyMeshDetail(m); }
};
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, PolyMeshFree>;
using DetailMeshPtr = std::unique_ptr<rcPolyMeshDetail, DetailMeshFree>;

struct Triangles {
  const float* verts;
  int nverts;
  const int* indices;
  const unsigned char* areas;
  int ntris;
};

// One tile (or the whole scene when cfg's border is 0) from the triangles to its polygons.
bool BuildTile(rcContext& ctx, const rcConfig& cfg, const Triangles& t, const std::vector<NavBox>& obstacles,
               PolyMeshPtr& pmeshOut, DetailMeshPtr& dmeshOut) {
  RcPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
  if (!rcRasterizeTriangles(&ctx, t.verts, t.nverts, t.indices, t.areas, t.ntris, *solid, cfg.walkableClimb)) return false;
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RcPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return false;
  solid.Release();
  // Obstacles are cut before the erosion, so the walker keeps its radius off them too.
  for (const NavBox& box : obstacles) {
    const float bmin[3] = {box.min.x, box.min.y - kAgentClimb, box.min.z};
    const float bmax[3] = {box.max.x, box.max.y, box.max.z};
    rcMarkBoxArea(&ctx, bmin, bmax, RC_NULL_AREA, *chf);
  }
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
  if (!rcBuildDistanceField(&ctx, *chf)) return false;
  if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return false;

  RcPtr<rcContourSet, rcFreeContourSet> cset(rcAllocContourSet());
  if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return false;
  PolyMeshPtr pmesh(rcAllocPolyMesh());
  if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return false;
  cset.Release();
  DetailMeshPtr dmesh(rcAllocPolyMeshDetail());
  if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) return false;
  pmeshOut = std::move(pmesh);
  dmeshOut = std::move(dmesh);
  return true;
}

bool BuildInto(State& state, const NavMeshGeometry& g) {
  if (!g.HasWalkable()) return false;
  std::vector<float> verts;
  verts.reserve(g.vertices.size() * 3);
  for (const Vector3& v : g.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
  const int nverts = static_cast<int>(g.vertices.size());
  const int ntris = static_cast<int>(g.triangles.size() / 3);

  rcConfig cfg{};
  cfg.cs = kCellSize;
  cfg.ch = kCellHeight;
  cfg.walkableSlopeAngle = kSlopeDegrees;
  cfg.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(kAgentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(kAgentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8;
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
  cfg.bmin[1] -= 1.0f;
  cfg.bmax[1] += kAgentHeight + 1.0f;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, g.triangles.data(), ntris, areas.data());
  const Triangles tris{verts.data(), nverts, g.triangles.data(), areas.data(), ntris};

  PolyMeshPtr pmesh;
  DetailMeshPtr dmesh;
  if (cfg.width <= kTileCells && cfg.height <= kTileCells) {
    if (!BuildTile(ctx, cfg, tris, g.obstacles, pmesh, dmesh)) return false;
  } else {
    // Each tile reads a border of cells round it, wide enough for the erosion and the region
    // watershed to see past its edge; its polygons end at the edge, where the next tile's join them.
    std::vector<PolyMeshPtr> pmeshes;
    std::vector<DetailMeshPtr> dmeshes;
    const int border = cfg.walkableRadius + 3;
    for (int tz = 0; tz * kTileCells < cfg.height; ++tz) {
      for (int tx = 0; tx * kTileCells < cfg.width; ++tx) {
        rcConfig tile = cfg;
        tile.borderSize = border;
        tile.width = tile.height = kTileCells + 2 * border;
        tile.bmin[0] = cfg.bmin[0] + static_cast<float>(tx * kTileCells - border) * cfg.cs;
        tile.bmin[2] = cfg.bmin[2] + static_cast<float>(tz * kTileCells - border) * cfg.cs;
        tile.bmax[0] = cfg.bmin[0] + static_cast<float>((tx + 1) * kTileCells + border) * cfg.cs;
        tile.bmax[2] = cfg.bmin[2] + static_cast<float>((tz + 1) * kTileCells + border) * cfg.cs;
        PolyMeshPtr p;
        DetailMeshPtr d;
        if (!BuildTile(ctx, tile, tris, g.obstacles, p, d)) return false;
        if (p->npolys == 0) continue;
        pmeshes.push_back(std::move(p));
        dmeshes.push_back(std::move(d));
      }
    }
    if (pmeshes.empty()) return false;
    std::vector<rcPolyMesh*> pm;
    std::vector<rcPolyMeshDetail*> dm;
    for (auto& p : pmeshes) pm.push_back(p.get());
    for (auto& d : dmeshes) dm.push_back(d.get());
    pmesh.reset(rcAllocPolyMesh());
    dmesh.reset(rcAllocPolyMeshDetail());
    if (!rcMergePolyMeshes(&ctx, pm.data(), static_cast<int>(pm.size()), *pmesh)) return false;
    if (!rcMergePolyMeshDetails(&ctx, dm.data(), static_cast<int>(dm.size()), *dmesh)) return false;
  }
  std::vector<unsigned char>().swap(areas);
  std::vector<float>().swap(verts);
  if (pmesh->npolys == 0) return false;
  for (int i = 0; i < pmesh->npolys; ++i) {
    const bool walkable = pmesh->areas[i] == RC_WALKABLE_AREA;
    pmesh->areas[i] = 0;
    pmesh->flags[i] = walkable ? kWalkableFlag : 0;
  }

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  params.walkableHeight = kAgentHeight;
  params.walkableRadius = kAgentRadius;
  params.walkableClimb = kAgentClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return false;
  const auto polys = static_cast<std::size_t>(pmesh->npolys);
  pmesh.reset();
  dmesh.reset();
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
  if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return false;
  }
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  if (dtStatusFailed(query->init(mesh.get(), 4096))) return false;
  if (const dtMeshTile* tile = std::as_const(*mesh).getTile(0); tile != nullptr && tile->header != nullptr) {
    state.salt = tile->salt;
    state.flat = FlatPolygons(*tile);
  }
  state.polys = polys;
  state.mesh = std::move(mesh);
  state.query = std::move(query);
  return true;
}

// The polygon under the point (within the extents) and the point on it.
bool Nearest(const dtNavMeshQuery& q, const dtQueryFilter& filter, Vector3 p, const float* extents, dtPolyRef& ref,
             float* onMesh) {
  const float pos[3] = {p.x, p.y, p.z};
  ref = 0;
  return dtStatusSucceed(q.findNearestPoly(pos, extents, &filter, &ref, onMesh)) && ref != 0;
}

static_assert(sizeof(dtPolyRef) == sizeof(NavMeshHint::polygon));

// Detour's crossing test over a polygon's corners (dtPointInPolygon, and the inside answer of
// dtDistancePtPolyEdgesSqr), inline: the same operations in the same order, so the same answer.
// Outside the corners' z range no edge is crossed.
bool InsideCorners(const FlatPolygon& f, const float* pos) {
  if (pos[2] < f.minZ || pos[2] >= f.maxZ) return false;
  bool inside = false;
  for (int i = 0, j = f.corners - 1; i < f.corners; j = i++) {
    const float* vi = &f.verts[i * 3];
    const float* vj = &f.verts[j * 3];
    if (((vi[2] > pos[2]) != (vj[2] > pos[2])) && (pos[0] < (vj[0] - vi[0]) * (pos[2] - vi[2]) / (vj[2] - vi[2]) + vi[0])) {
      inside = !inside;
    }
  }
  return inside;
}

// Detour's getPolyHeight, without its triangle search over a flat polygon.
bool Height(const State& s, dtPolyRef polygon, const float* pos, float& height, bool* insideCorners = nullptr) {
  unsigned int salt = 0, tile = 0, index = 0;
  s.mesh->decodePolyId(polygon, salt, tile, index);
  if (tile == 0 && salt == s.salt && index < s.flat.size() && s.flat[index].count != 0 && std::isfinite(pos[0]) &&
      std::isfinite(pos[2])) {
    const FlatPolygon& f = s.flat[index];
    if (!InsideCorners(f, pos)) return false;
    height = f.height;
    if (insideCorners != nullptr) *insideCorners = true;
    return true;
  }
  return dtStatusSucceed(s.query->getPolyHeight(polygon, pos, &height));
}

// The same walker's position is often asked for several times in a row (its guards, then its path).
bool PolyHeight(State& s, dtPolyRef polygon, Vector3 p, float& height, bool& insideCorners) {
  auto& last = s.lastHeight;
  if (last.polygon != polygon || last.x != p.x || last.z != p.z) {
    const float pos[3] = {p.x, p.y, p.z};
    last.height = 0.0f;
    last.insideCorners = false;
    last.over = Height(s, polygon, pos, last.height, &last.insideCorners);
    last.polygon = polygon;
    last.x = p.x;
    last.z = p.z;
  }
  height = last.height;
  insideCorners = last.insideCorners;
  return last.over;
}

// Detour's closestPointOnPolyBoundary, which gives a point inside the polygon back as it is: the
// inside test here, the library for the rest.
bool ClampToPolygon(const State& s, dtPolyRef polygon, const float* pos, float* closest) {
  unsigned int salt = 0, tile = 0, index = 0;
  s.mesh->decodePolyId(polygon, salt, tile, index);
  if (tile == 0 && salt == s.salt && index < s.flat.size() && s.flat[index].corners != 0 && dtVisfinite(pos) &&
      InsideCorners(s.flat[index], pos)) {
    dtVcopy(closest, pos);
    return true;
  }
  return dtStatusSucceed(s.query->closestPointOnPolyBoundary(polygon, pos, closest));
}

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Nearest, answered from the hint's polygon when the point stands over it within the climb: the
// search would pick that polygon then too (every polygon it sees there is no nearer), since
// walkable polygons are never stacked that close. `inside` tells that the answer passed the
// polygon's own inside test (so clamping it to the polygon leaves it as it is).
bool NearestHinted(State& s, const dtQueryFilter& filter, std::int32_t areaMask, Vector3 p, const float* extents,
                   NavMeshHint& hint, dtPolyRef& ref, float* onMesh, bool* inside = nullptr) {
  const std::uint64_t mesh = s.builds;
  if (hint.mesh != mesh || hint.areaMask != areaMask) {
    hint = NavMeshHint{};
    hint.mesh = mesh;
    hint.areaMask = areaMask;
  }
  if (hint.polygon != 0 && extents[1] >= kAgentClimb) {
    float h = 0.0f;
    bool byCorners = false;
    if (PolyHeight(s, hint.polygon, p, h, byCorners) && std::fabs(p.y - h) <= kAgentClimb) {
      if (inside != nullptr) *inside = byCorners;
      ref = hint.polygon;
      onMesh[0] = p.x;
      onMesh[1] = h;
      onMesh[2] = p.z;
      return true;
    }
  }
  const bool found = Nearest(*s.query, filter, p, extents, ref, onMesh);
  hint.polygon = found ? ref : 0;
  return found;
}

bool Sample(Vector3 point, float maxDistance, std::int32_t areaMask, NavMeshHint* hint, Vector3& found) {
  State& s = Current();
  const dtNavMeshQuery* q = s.query.get();
  if (q == nullptr || !(maxDistance >= 0.0f)) return false;
  if (hint != nullptr && hint->mesh == s.builds && hint->areaMask == areaMask && hint->sampled &&
      hint->radius == maxDistance && Same(hint->point, point)) {
    if (hint->hit) found = hint->found;
    return hint->hit;
  }
  const dtQueryFilter& filter = Filter(s, areaMask);
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float hit[3] = {0.0f, 0.0f, 0.0f};
  const bool near = hint != nullptr ? NearestHinted(s, filter, areaMask, point, extents, *hint, ref, hit)
                                    : Nearest(*q, filter, point, extents, ref, hit);
  const Vector3 at{hit[0], hit[1], hit[2]};
  const bool within = near && !(Vector3::Distance(at, point) > maxDistance);
  if (hint != nullptr) {
    hint->sampled = true;
    hint->point = point;
    hint->radius = maxDistance;
    hint->hit = within;
    hint->found = within ? at : Vector3{};
  }
  if (within) found = at;
  return within;
}

void Path(Vector3 from, Vector3 to, std::int32_t areaMask, NavMeshHint* fromHint, NavMeshHint* toHint,
          std::vector<Vector3>& corners) {
  corners.clear();
  State& s = Current();
  const dtNavMeshQuery* q = s.query.get();
  if (q == nullptr) return;
  const dtQueryFilter& filter = Filter(s, areaMask);
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  bool startInside = false, endInside = false;
  const auto nearest = [&](Vector3 p, NavMeshHint* hint, dtPolyRef& ref, float* onMesh, bool& inside) {
    return hint != nullptr ? NearestHinted(s, filter, areaMask, p, kPathSnap, *hint, ref, onMesh, &inside)
                           : Nearest(*q, filter, p, kPathSnap, ref, onMesh);
  };
  if (!nearest(from, fromHint, startRef, start, startInside) || !nearest(to, toHint, endRef, end, endInside)) return;
  // Within one polygon Detour's path is that polygon and its straight path the two ends clamped to
  // it (one when they meet): skip its searches.
  if (startRef == endRef) {
    float a[3], b[3];
    if (startInside) {
      dtVcopy(a, start);
    } else if (!ClampToPolygon(s, startRef, start, a)) {
      return;
    }
    if (endInside) {
      dtVcopy(b, end);
    } else if (!ClampToPolygon(s, endRef, end, b)) {
      return;
    }
    corners.push_back({a[0], a[1], a[2]});
    if (!dtVequal(a, b)) corners.push_back({b[0], b[1], b[2]});
    return;
  }
  dtPolyRef polys[kMaxPolys];
  int npolys = 0;
  const dtStatus status = q->findPath(startRef, endRef, start, end, &filter, polys, &npolys, kMaxPolys);
  // A partial path ends somewhere else than asked: the target is out of reach.
  if (dtStatusFailed(status) || (status & DT_PARTIAL_RESULT) != 0 || npolys == 0 || polys[npolys - 1] != endRef) {
    return;
  }
  float straight[kMaxPolys * 3];
  int ncorners = 0;
  if (dtStatusFailed(q->findStraightPath(start, end, polys, npolys, straight, nullptr, nullptr, &ncorners, kMaxPolys))) {
    return;
  }
  corners.reserve(static_cast<std::size_t>(ncorners));
  for (int i = 0; i < ncorners; ++i) corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
}

std::optional<Vector3> Slide(Vector3 from, Vector3 to, std::int32_t areaMask, NavMeshHint* hint) {
  State& s = Current();
  const dtNavMeshQuery* q = s.query.get();
  if (q == nullptr) return std::nullopt;
  const dtQueryFilter& filter = Filter(s, areaMask);
  dtPolyRef startRef = 0;
  float start[3];
  const bool onMesh = hint != nullptr ? NearestHinted(s, filter, areaMask, from, kPathSnap, *hint, startRef, start)
                                      : Nearest(*q, filter, from, kPathSnap, startRef, start);
  if (!onMesh) return std::nullopt;
  const float target[3] = {to.x, to.y, to.z};
  float result[3];
  dtPolyRef visited[16];
  int nvisited = 0;
  if (dtStatusFailed(q->moveAlongSurface(startRef, start, target, &filter, result, visited, &nvisited, 16)) || nvisited == 0) {
    return std::nullopt;
  }
  float h = result[1];
  if (Height(s, visited[nvisited - 1], result, h)) result[1] = h;
  if (hint != nullptr) hint->polygon = visited[nvisited - 1];
  return Vector3{result[0], result[1], result[2]};
}

}  // namespace

bool NavMesh::Build(const NavMeshGeometry& geometry) {
  Clear();
  return BuildInto(Current(), geometry);
}

void NavMesh::Clear() {
  State& s = Current();
  ++s.builds;
  s.lastHeight = {};
  s.query.reset();
  s.mesh.reset();
  s.polys = 0;
  s.flat.clear();
  s.salt = 0;
}

bool NavMesh::IsEmpty() { return Current().query == nullptr; }
std::size_t NavMesh::PolygonCount() { return Current().polys; }
const dtNavMesh* NavMesh::Detour() { return Current().mesh.get(); }
const dtNavMeshQuery* NavMesh::DetourQuery() { return Current().query.get(); }

std::vector<Vector3> NavMesh::CalculatePath(Vector3 from, Vector3 to, std::int32_t areaMask) {
  std::vector<Vector3> corners;
  Path(from, to, areaMask, nullptr, nullptr, corners);
  return corners;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, std::int32_t areaMask, NavMeshHint& fromHint, NavMeshHint& toHint,
                            std::vector<Vector3>& corners) {
  Path(from, to, areaMask, &fromHint, &toHint, corners);
  return !corners.empty();
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance, std::int32_t areaMask) {
  Vector3 found;
  if (!Sample(point, maxDistance, areaMask, nullptr, found)) return std::nullopt;
  return found;
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance, std::int32_t areaMask,
                                               NavMeshHint& hint) {
  Vector3 found;
  if (!Sample(point, maxDistance, areaMask, &hint, found)) return std::nullopt;
  return found;
}

bool NavMesh::SamplePosition(Vector3 point, float maxDistance, std::int32_t areaMask, NavMeshHint& hint,
                             Vector3& found) {
  return Sample(point, maxDistance, areaMask, &hint, found);
}

std::optional<Vector3> NavMesh::MoveAlongSurface(Vector3 from, Vector3 to, std::int32_t areaMask) {
  return Slide(from, to, areaMask, nullptr);
}

std::optional<Vector3> NavMesh::MoveAlongSurface(Vector3 from, Vector3 to, std::int32_t areaMask, NavMeshHint& hint) {
  return Slide(from, to, areaMask, &hint);
}

}  // namespace engine
