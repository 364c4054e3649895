/*
 * Builds the route text from the player's position. Update compares the switch with its last
 * state, so a change made from outside takes effect at the next frame: switching on records a
 * first point, switching off a last one.
 */
#include "world/objects/player_robot_navigate.h"

#include <cmath>

#include "core/util/composite_format.h"
#include "engine/core/clipboard.h"
#include "world/objects/scene_object.h"
#include "world/walk/walk_hosts.h"

namespace {

// Two decimals, halves to even (the default rounding mode), never "-0".
double Round2(float v) {
  const double r = std::nearbyint(static_cast<double>(v) * 100.0) / 100.0;
  // Negative zero equals zero, so -0.004 ends as plain 0.
  return r == 0.0 ? 0.0 : r;
}

}  // namespace

void PlayerRobotNavigate::Update() {
  if (addPoint && isNavigateEnable) AddPosition(false);
  if (isNavigateEnable == lastStateIsEnable) return;
  if (isNavigateEnable) {
    open();
  } else {
    close();
  }
  lastStateIsEnable = isNavigateEnable;
}

void PlayerRobotNavigate::AddPosition(bool _checkDistance) {
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  // Without a player addPoint stays set, and the request is tried again next frame.
  if (player == nullptr) return;
  const engine::Vector3 pos = player->GetPosition();
  if (_checkDistance) {
    // Levelling the height makes the check horizontal; a point exactly at distanceRecord is not
    // recorded.
    lastPos.y = pos.y;
    if (!(engine::Vector3::Distance(lastPos, pos) > distanceRecord)) return;
  }
  if (!sBuilder.empty()) sBuilder += ';';
  sBuilder += StringFormat("{0},{1},{2}", Round2(pos.x), Round2(pos.y), Round2(pos.z));
  lastPos = pos;
  addPoint = false;
}

void PlayerRobotNavigate::close() {
  // The last point goes in before the text is copied and cleared.
  AddPosition(false);
  engine::Clipboard::SetText(sBuilder);
  sBuilder.clear();
  lastPos = engine::Vector3::zero();
  addPoint = false;
}
