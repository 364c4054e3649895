#pragma once
// Keeps the navigation mesh in step with the loaded scenes: once installed, every scene load or
// unload rebuilds the mesh from the NavWalkable and NavObstacle components of the live objects.
// A scene without walkable geometry leaves an empty mesh, and an error line naming it when the
// scene is one that should be walked.
#include <functional>
#include <string_view>

#include "engine/nav/nav_mesh_geometry.h"

namespace engine {

class NavScene {
 public:
  // Which scenes should be walked (all unless given).
  using WalkableTest = std::function<bool(std::string_view sceneName)>;

  // Registers the scene component types "NavWalkable" and "NavObstacle" and follows the scene
  // loads; a later call only replaces the test.
  static void Install(WalkableTest shouldBeWalkable = nullptr);
  // The geometry of every live object, in root order.
  static NavMeshGeometry CollectGeometry();
  // Rebuilds the mesh now; `sceneName` names the scene in the log lines.
  static bool Rebuild(std::string_view sceneName);
};

}  // namespace engine
