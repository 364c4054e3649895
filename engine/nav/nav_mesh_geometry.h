#pragma once
// The input of a navigation mesh build: walkable triangles in world space and the boxes of the
// obstacles cut out of them.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct NavBox {
  Vector3 min;
  Vector3 max;
};

struct NavMeshGeometry {
  std::vector<Vector3> vertices;
  std::vector<std::int32_t> triangles;  // three vertex indices a triangle, counter-clockwise from above
  std::vector<NavBox> obstacles;

  bool HasWalkable() const { return triangles.size() >= 3; }
  // The top face of a box as two triangles.
  void AddTopFace(const NavBox& box);
};

}  // namespace engine
