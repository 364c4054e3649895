#include "engine/nav/nav_mesh_geometry.h"

namespace engine {

void NavMeshGeometry::AddTopFace(const NavBox& box) {
  const auto base = static_cast<std::int32_t>(vertices.size());
  const float y = box.max.y;
  vertices.push_back({box.min.x, y, box.min.z});
  vertices.push_back({box.min.x, y, box.max.z});
  vertices.push_back({box.max.x, y, box.max.z});
  vertices.push_back({box.max.x, y, box.min.z});
  // Recast's walkable test wants the normal pointing up: (0,1,2) and (0,2,3) wind that way here.
  for (std::int32_t i : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + i);
}

}  // namespace engine
