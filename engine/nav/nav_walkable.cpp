/*
 * Places boxes and triangle meshes in world space for the mesh build. Walkables and obstacles
 * share PlacedBox, so both follow position and scale alike.
 */
#include "engine/nav/nav_walkable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/nav/nav_obstacle.h"

namespace engine {

// The half size is made positive so that min stays below max under a mirroring scale: size 2 at
// scale -3 gives -3, then 3.
NavBox PlacedBox(const Component& on, Vector3 center, Vector3 size) {
  const Transform* t = on.gameObject()->transform();
  const Vector3 scale = t->lossyScale();
  const Vector3 c = t->position() + Vector3::Scale(center, scale);
  Vector3 half = Vector3::Scale(size, scale) * 0.5f;
  half = {std::abs(half.x), std::abs(half.y), std::abs(half.z)};
  return {c - half, c + half};
}

void NavWalkable::AddTo(NavMeshGeometry& geometry) const {
  if (vertices.empty()) {
    geometry.AddTopFace(PlacedBox(*this, center, size));
    return;
  }
  const auto base = static_cast<std::int32_t>(geometry.vertices.size());
  const Transform* t = gameObject()->transform();
  for (const Vector3& v : vertices) geometry.vertices.push_back(t->TransformPoint(v));
  const auto count = static_cast<std::int32_t>(vertices.size());
  // One or two indices left over at the end are ignored. Kept ones are shifted past the vertices
  // already collected: with base 4, index 2 becomes 6.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    // A triangle naming a vertex the mesh does not have is left out.
    if (std::any_of(triangles.begin() + i, triangles.begin() + i + 3, [&](std::int32_t k) { return k < 0 || k >= count; })) {
      continue;
    }
    for (std::size_t k = i; k < i + 3; ++k) geometry.triangles.push_back(base + triangles[k]);
  }
}

NavBox NavObstacle::WorldBox() const { return PlacedBox(*this, center, size); }

}  // namespace engine
