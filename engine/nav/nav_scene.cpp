/*
 * Turns scene components into the navigation mesh. Install hooks the scene manager's events: a
 * loaded scene leads to Rebuild, and an unloaded one to Rebuild or to a cleared mesh. Rebuild has
 * CollectGeometry gather the walkables and obstacles under the world's roots, then hands the
 * result to NavMesh::Build. The two Add functions run earlier, while a scene is being read, and
 * fill the components that CollectGeometry later finds.
 */
#include "engine/nav/nav_scene.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/process_global.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_walkable.h"
#include "engine/scene/scene_data.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

// A missing key keeps the component's own default, while a key of the wrong shape throws, so a
// mistyped scene does not pass as a default box.
Vector3 ReadVector(const nlohmann::json& fields, const char* key, Vector3 fallback) {
  if (!fields.contains(key)) return fallback;
  const auto& v = fields.at(key);
  if (!v.is_array() || v.size() != 3) throw SceneDataError(std::string("'") + key + "' must be three numbers");
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

void AddWalkable(GameObject& go, const nlohmann::json& fields) {
  auto* w = go.AddComponent<NavWalkable>();
  w->center = ReadVector(fields, "center", w->center);
  w->size = ReadVector(fields, "size", w->size);
  // The triangles are read only beside vertices; without that key the component stays a box.
  if (fields.contains("vertices")) {
    for (const auto& v : fields.at("vertices")) {
      if (!v.is_array() || v.size() != 3) throw SceneDataError("'vertices' holds three numbers a vertex");
      w->vertices.push_back({v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
    }
    w->triangles = fields.value("triangles", std::vector<std::int32_t>{});
  }
}

void AddObstacle(GameObject& go, const nlohmann::json& fields) {
  auto* o = go.AddComponent<NavObstacle>();
  o->center = ReadVector(fields, "center", o->center);
  o->size = ReadVector(fields, "size", o->size);
}

// The handlers go with the scene manager's own state in a test reset.
struct Installed {
  bool done = false;
  NavScene::WalkableTest shouldBeWalkable;
};

}  // namespace

void NavScene::Install(WalkableTest shouldBeWalkable) {
  Installed& state = ProcessGlobal<Installed>();
  // Replaced before the early return, so a later call changes the test without adding the event
  // handlers twice.
  state.shouldBeWalkable = std::move(shouldBeWalkable);
  if (state.done) return;
  state.done = true;
  SceneComponentTypes::Register("NavWalkable", AddWalkable);
  SceneComponentTypes::Register("NavObstacle", AddObstacle);
  SceneManager::sceneLoaded().Add([](const Scene& scene, LoadSceneMode) { Rebuild(scene.name); });
  // What is left after an unload keeps its mesh; a load of a single scene unloads the old ones
  // first, and that empty moment is no fault.
  SceneManager::sceneUnloaded().Add([](const Scene&) {
    // Checked here first because Rebuild would log an error for an empty world.
    if (CollectGeometry().HasWalkable()) {
      Rebuild("(remaining scenes)");
    } else {
      NavMesh::Clear();
    }
  });
}

NavMeshGeometry NavScene::CollectGeometry() {
  NavMeshGeometry geometry;
  for (GameObject* root : World::Instance().Roots()) {
    for (NavWalkable* w : root->GetComponentsInChildren<NavWalkable>()) w->AddTo(geometry);
    for (NavObstacle* o : root->GetComponentsInChildren<NavObstacle>()) geometry.obstacles.push_back(o->WorldBox());
  }
  return geometry;
}

// Builds from all roots, not just the named scene, and returns true only when a mesh was built.
// Ground that is missing clears the old mesh; the error line is left out when the test says the
// scene need not be walked.
bool NavScene::Rebuild(std::string_view sceneName) {
  const NavMeshGeometry geometry = CollectGeometry();
  if (!geometry.HasWalkable()) {
    NavMesh::Clear();
    const auto& test = ProcessGlobal<Installed>().shouldBeWalkable;
    if (!test || test(sceneName)) ELOG_ERROR("nav: scene '{}' has no walkable geometry; its navigation mesh is empty", sceneName);
    return false;
  }
  if (!NavMesh::Build(geometry)) {
    ELOG_ERROR("nav: the navigation mesh of scene '{}' could not be built", sceneName);
    return false;
  }
  ELOG_INFO("nav: scene '{}' mesh of {} polygons", sceneName, NavMesh::PolygonCount());
  return true;
}

}  // namespace engine
