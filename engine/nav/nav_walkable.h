#pragma once
// Ground a navigation mesh is built from: the top face of a box placed by the object's position
// and scale, or a triangle mesh in the object's space. Rotations of boxes are not applied, as
// with colliders.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/nav/nav_mesh_geometry.h"

namespace engine {

class NavWalkable : public Component {
 public:
  Vector3 center;
  Vector3 size{1.0f, 0.0f, 1.0f};
  // A mesh instead of the box when not empty.
  std::vector<Vector3> vertices;
  std::vector<std::int32_t> triangles;

  void AddTo(NavMeshGeometry& geometry) const;
};

// The world box of a box placed by an object's position and scale.
NavBox PlacedBox(const Component& on, Vector3 center, Vector3 size);

}  // namespace engine
