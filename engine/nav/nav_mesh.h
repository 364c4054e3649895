#pragma once
// The navigation mesh of the loaded scenes, on Recast/Detour, and the queries over it. One mesh at
// a time: Build replaces it. Every build of the same geometry gives the same mesh, and every query
// the same answer. Area masks select polygon flags; the one area type is "walkable", mask 1.
// Main thread only.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_mesh_geometry.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// What one walker's last queries found: the polygon it stood over and its last sampled point.
// A later query over the same polygon, or at the same point, skips the nearest-polygon search
// with the same answer. A hint only speaks for the mesh it was filled on.
struct NavMeshHint {
  std::uint64_t mesh = 0;
  std::int32_t areaMask = 0;
  std::uint32_t polygon = 0;
  bool sampled = false;
  Vector3 point;
  float radius = 0.0f;
  bool hit = false;
  Vector3 found;  // when hit
};

class NavMesh {
 public:
  static constexpr std::int32_t kWalkableMask = 1;
  static constexpr std::int32_t kAllAreas = -1;

  // Builds the mesh from the geometry; false, with an empty mesh, when nothing walkable remains.
  static bool Build(const NavMeshGeometry& geometry);
  static void Clear();
  static bool IsEmpty();
  static std::size_t PolygonCount();

  // The corners of the path from one mesh point to another, both ends included; empty when either
  // point is off the mesh or the target cannot be reached.
  static std::vector<Vector3> CalculatePath(Vector3 from, Vector3 to, std::int32_t areaMask);
  // The same into `corners` (replaced, its storage reused); false when it comes out empty.
  static bool CalculatePath(Vector3 from, Vector3 to, std::int32_t areaMask, NavMeshHint& fromHint, NavMeshHint& toHint,
                            std::vector<Vector3>& corners);
  // The nearest mesh point within maxDistance of the point, or none.
  static std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance, std::int32_t areaMask);
  static std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance, std::int32_t areaMask,
                                               NavMeshHint& hint);
  // The same into `found` (untouched when there is none), for callers that ask many times a frame.
  static bool SamplePosition(Vector3 point, float maxDistance, std::int32_t areaMask, NavMeshHint& hint,
                             Vector3& found);
  // Where a walker on the mesh at `from` ends when it slides towards `to` along the surface, held
  // back by the mesh's edges; none when `from` is off the mesh.
  static std::optional<Vector3> MoveAlongSurface(Vector3 from, Vector3 to, std::int32_t areaMask);
  static std::optional<Vector3> MoveAlongSurface(Vector3 from, Vector3 to, std::int32_t areaMask, NavMeshHint& hint);

  // The raw Detour objects, for comparisons; null while empty.
  static const dtNavMesh* Detour();
  static const dtNavMeshQuery* DetourQuery();
};

}  // namespace engine
