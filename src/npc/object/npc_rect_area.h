#pragma once
// The rotated ground rectangle an NPC watches (its fight radar, the way it blocks): centred at an
// offset from the NPC, with half-extents along world x and z, turned about the NPC by a Y angle.
#include <array>
#include <optional>

#include "config/tables/world_map_config.h"
#include "engine/core/math.h"

namespace npc_area {

// pivot + R(angles) x (point - pivot), R the rotation of the Euler angles.
engine::Vector3 RotatePointAroundPivot(engine::Vector3 _point, engine::Vector3 _pivot, engine::Vector3 _angles);
// The four corners (x - w, z - h), (x - w, z + h), (x + w, z + h), (x + w, z - h) about the centre
// p + (rect.x, 0, rect.y), at p's height, turned about p by the Y angle.
std::array<engine::Vector3, 4> Corners(engine::Vector3 _pos, const engine::Rect& _rect, float _rotationY);
// The corners' ground polygon with its bounding box: a point outside the box is outside the
// polygon, so most tests end before the polygon's.
class GroundArea {
 public:
  explicit GroundArea(Polygon2D _polygon);
  bool Contains(float _x, float _z) const {
    if (_x < minX || _x > maxX || _z < minZ || _z > maxZ) return false;
    return polygon.Contains({_x, _z});
  }
  const Polygon2D& GetPolygon() const { return polygon; }

 private:
  float minX = 0.0f;
  float maxX = 0.0f;
  float minZ = 0.0f;
  float maxZ = 0.0f;
  Polygon2D polygon;
};

// The corners' ground area; none when the width or the height is not above 0.
std::optional<GroundArea> Polygon(engine::Vector3 _pos, const engine::Rect& _rect, float _rotationY);

}  // namespace npc_area
