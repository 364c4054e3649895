/*
 * Turns a scene file's JSON node tree into flat x/z rectangles and answers point queries against
 * them. Parse starts Walk at each root with an identity transform; Walk carries position and scale
 * down the tree and has Box turn matching components into floors or obstacles. IsWalkable goes
 * through Of, which fills the mutex-guarded cache shared by all callers.
 */
#include "tools/localserver/core/walk/scene_ground.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"

namespace {

using Json = nlohmann::json;

// The fallback replaces the whole triple: one non-numeric element discards the other two as well.
engine::Vector3 Triple(const Json& node, const char* name, engine::Vector3 fallback) {
  const auto it = node.find(name);
  if (it == node.end() || !it->is_array() || it->size() != 3) return fallback;
  for (const Json& v : *it) {
    if (!v.is_number()) return fallback;
  }
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// With at.x 10, scale.x 2, center.x 1 and size.x 4, the centre is 12 and the half width 4, so x
// runs from 8 to 16. The abs keeps min below max under a negative scale.
SceneGround::Rect Box(engine::Vector3 at, engine::Vector3 scale, const Json& fields) {
  const engine::Vector3 center = Triple(fields, "center", {0, 0, 0});
  const engine::Vector3 size = Triple(fields, "size", {1, 0, 1});
  const float cx = at.x + center.x * scale.x;
  const float cz = at.z + center.z * scale.z;
  const float hx = std::abs(size.x * scale.x) * 0.5f;
  const float hz = std::abs(size.z * scale.z) * 0.5f;
  return {cx - hx, cz - hz, cx + hx, cz + hz};
}

// Positions add up down the tree and scales multiply; the scenes turn no ground or obstacle.
void Walk(const Json& node, engine::Vector3 at, engine::Vector3 scale, SceneGround::Ground& ground) {
  if (!node.is_object()) return;
  const engine::Vector3 local = Triple(node, "position", {0, 0, 0});
  const engine::Vector3 own = Triple(node, "scale", {1, 1, 1});
  // The offset uses the parent's scale, so this must run before the node's own scale is multiplied
  // in.
  at = {at.x + local.x * scale.x, at.y + local.y * scale.y, at.z + local.z * scale.z};
  scale = {scale.x * own.x, scale.y * own.y, scale.z * own.z};
  if (const auto components = node.find("components"); components != node.end() && components->is_array()) {
    for (const Json& c : *components) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
      const std::string type = c["type"].get<std::string>();
      const Json fields = c.contains("fields") && c["fields"].is_object() ? c["fields"] : Json::object();
      if (type == "NavWalkable") ground.floors.push_back(Box(at, scale, fields));
      if (type == "NavObstacle") ground.obstacles.push_back(Box(at, scale, fields));
    }
  }
  if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (const Json& child : *children) Walk(child, at, scale, ground);
  }
}

// A negative grow shrinks the rectangle: 0 to 4 with -0.5 matches 0.5 to 3.5, and a side shorter
// than 1 then matches nothing.
bool Inside(const SceneGround::Rect& r, float x, float z, float grow) {
  return x >= r.minX - grow && x <= r.maxX + grow && z >= r.minZ - grow && z <= r.maxZ + grow;
}

}  // namespace

std::optional<SceneGround::Ground> SceneGround::Parse(const std::string& text) {
  // With exceptions off, malformed text yields a discarded value, which fails the is_object test
  // below.
  const Json scene = Json::parse(text, nullptr, false);
  if (!scene.is_object() || !scene.contains("roots") || !scene["roots"].is_array()) return std::nullopt;
  Ground ground;
  for (const Json& root : scene["roots"]) Walk(root, {0, 0, 0}, {1, 1, 1}, ground);
  if (ground.floors.empty()) return std::nullopt;
  return ground;
}

const std::optional<SceneGround::Ground>& SceneGround::Of(const std::string& sceneFile) {
  // Held through the file read, so two threads asking for the same new scene cannot both load it.
  std::lock_guard lock(mutex);
  const auto found = grounds.find(sceneFile);
  if (found != grounds.end()) return found->second;
  const std::filesystem::path file = scenesFolder / (sceneFile + ".scene");
  std::ifstream in(file, std::ios::binary);
  std::optional<Ground> ground;
  if (in) ground = Parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  if (!ground) ELOG_WARN("localserver: scene {} has no walkable ground in {}; its walk reports go unchecked", sceneFile, file.string());
  // Failures are cached too, so the warning comes once per scene. Map entries stay put on later
  // inserts and none is erased, so the returned reference outlives the lock.
  return grounds.emplace(sceneFile, std::move(ground)).first->second;
}

bool SceneGround::IsWalkable(const std::string& sceneFile, engine::Vector3 point) {
  const std::optional<Ground>& ground = Of(sceneFile);
  if (!ground) return true;
  bool onFloor = false;
  for (const Rect& r : ground->floors) onFloor = onFloor || Inside(r, point.x, point.z, kEdgeAllowance);
  if (!onFloor) return false;
  // The walker keeps its radius off an obstacle: a point well inside one was never walked to.
  for (const Rect& r : ground->obstacles) {
    if (Inside(r, point.x, point.z, -kEdgeAllowance)) return false;
  }
  return true;
}
