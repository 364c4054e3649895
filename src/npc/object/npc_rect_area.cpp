/*
 * Turns an NPC's position, a table rectangle and a Y angle into a ground area for point tests.
 * Polygon refuses empty rectangles, takes the turned points from Corners, drops their height and
 * wraps them in a GroundArea, whose bounding box is computed once at construction.
 */
#include "npc/object/npc_rect_area.h"

#include <algorithm>
#include <vector>

namespace npc_area {

engine::Vector3 RotatePointAroundPivot(engine::Vector3 _point, engine::Vector3 _pivot, engine::Vector3 _angles) {
  return _pivot + engine::Quaternion::Euler(_angles) * (_point - _pivot);
}

// Width and height are half-extents: position (10, 0, 20) with rect (1, 2, 3, 4) and no turn gives
// centre (11, 22) and corners from (8, 18) to (14, 26).
std::array<engine::Vector3, 4> Corners(engine::Vector3 _pos, const engine::Rect& _rect, float _rotationY) {
  const float cx = _pos.x + _rect.x;
  const float cz = _pos.z + _rect.y;
  const float w = _rect.width;
  const float h = _rect.height;
  std::array<engine::Vector3, 4> corners{{{cx - w, _pos.y, cz - h}, {cx - w, _pos.y, cz + h}, {cx + w, _pos.y, cz + h},
                                          {cx + w, _pos.y, cz - h}}};
  const engine::Quaternion turn = engine::Quaternion::AngleAxis(_rotationY, engine::Vector3::up());
  // The turn is about the NPC, not the rectangle's centre, so an offset rectangle swings around
  // the NPC.
  for (engine::Vector3& c : corners) c = _pos + turn * (c - _pos);
  return corners;
}

GroundArea::GroundArea(Polygon2D _polygon) : polygon(std::move(_polygon)) {
  const auto& v = polygon.Vertices();
  if (v.empty()) return;
  // Starts from a real vertex; starting from 0 would stretch the box to the world origin.
  minX = maxX = v.front().x;
  minZ = maxZ = v.front().y;
  for (const engine::Vector2& p : v) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.y);
    maxZ = std::max(maxZ, p.y);
  }
}

std::optional<GroundArea> Polygon(engine::Vector3 _pos, const engine::Rect& _rect, float _rotationY) {
  if (!(_rect.width > 0.0f) || !(_rect.height > 0.0f)) return std::nullopt;
  std::vector<engine::Vector2> points;
  // World z goes into the 2D point's y, matching how Contains passes its arguments.
  for (const engine::Vector3& c : Corners(_pos, _rect, _rotationY)) points.push_back({c.x, c.z});
  return GroundArea(Polygon2D(std::move(points)));
}

}  // namespace npc_area
