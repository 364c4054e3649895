#pragma once
// A box cut out of the navigation mesh's ground, placed by the object's position and scale.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/nav/nav_mesh_geometry.h"

namespace engine {

class NavObstacle : public Component {
 public:
  Vector3 center;
  Vector3 size{1.0f, 1.0f, 1.0f};

  NavBox WorldBox() const;
};

}  // namespace engine
