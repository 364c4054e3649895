// The walkable scenes of the content: each builds a navigation mesh on which its places are
// reached from where the player is born.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "tests/support/source_tree.h"

namespace {

// A place below the scene's "MainScene" root.
engine::Vector3 Place(const std::string& path) {
  engine::GameObject* root = engine::GameObject::FindRoot("MainScene");
  engine::Transform* t = root != nullptr ? root->transform()->Find(path) : nullptr;
  if (t == nullptr) {
    // A missing place is a nonfatal failure, so the caller goes on with a default vector and the
    // remaining places are still checked.
    ADD_FAILURE() << "no place " << path;
    return {};
  }
  return t->position();
}

TEST(WorldScenes, EveryPlaceIsReachedFromTheBornPoint) {
  engine::NavScene::Install();
  engine::SceneManager::SetSceneSource(std::make_shared<engine::DirSceneSource>(testsupport::SourcePath("content/scenes")));
  engine::ManualClock clock;
  const struct {
    const char* scene;
    std::vector<const char*> places;
  } cases[] = {
      {"Scene_Town", {"Conveys/Convey_1", "FishAreas/FishArea_1001", "SoftSoils/SoftSoil_2"}},
      {"Scene_Fernleaf", {"Conveys/Convey_2", "Conveys/LargeAreaConvey_1", "PetAreas/PetArea_1", "PetAreas/PetArea_2",
                        "Grass/Grass_1", "FishAreas/FishArea_2", "FishAreas/FishArea_1001"}},
      {"Main", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    auto op = engine::SceneManager::LoadSceneAsync(c.scene);
    // The load advances as the clock is stepped; ten steps bound the wait, so a stuck load fails
    // the next check instead of hanging.
    for (int i = 0; i < 10 && !op->isDone(); ++i) clock.Step();
    ASSERT_TRUE(op->isDone() && !op->failed());
    ASSERT_FALSE(engine::NavMesh::IsEmpty());
    // Main lists no places, so its loaded file, non-empty mesh and BornPoint are all this loop
    // checks for it.
    const engine::Vector3 born = Place("BornPoint");
    for (const char* place : c.places) {
      // An empty path means the place cannot be reached; EXPECT lets one run report every such
      // place of a scene.
      EXPECT_FALSE(engine::NavMesh::CalculatePath(born, Place(place),
                                                  engine::NavMesh::kWalkableMask)
                       .empty())
          << place;
    }
  }
  // The play file's walk on the main stage's scene goes round the crate.
  EXPECT_GE(engine::NavMesh::CalculatePath({12, 0, 10}, {20, 0, 6}, engine::NavMesh::kWalkableMask).size(), 3u);
}

// The tower scene's fixed places: the guard's spot, the talk place and the leave place.
TEST(WorldScenes, TheRuneTowerSceneReachesItsGuardTalkAndLeavePlaces) {
  engine::NavScene::Install();
  engine::SceneManager::SetSceneSource(std::make_shared<engine::DirSceneSource>(testsupport::SourcePath("content/scenes")));
  engine::ManualClock clock;
  auto op = engine::SceneManager::LoadSceneAsync("Scene_RuneTower");
  for (int i = 0; i < 10 && !op->isDone(); ++i) clock.Step();
  ASSERT_TRUE(op->isDone() && !op->failed());
  const engine::Vector3 born = Place("BornPoint");
  // These spots are given as coordinates, not looked up by name, so a failure prints x and z.
  for (const engine::Vector3 place : {engine::Vector3{0, 0, -1.2f}, engine::Vector3{0, 0, 1.2f}, engine::Vector3{-10, 0, -22}}) {
    EXPECT_FALSE(engine::NavMesh::CalculatePath(born, place, engine::NavMesh::kWalkableMask).empty())
        << place.x << " " << place.z;
  }
}

TEST(WorldScenes, EverySceneOfTheSceneTableHasItsSceneFile) {
  std::ifstream table(testsupport::SourcePath("content/tables/scene/scene.txt"));
  // A missing table would otherwise read as one without rows.
  ASSERT_TRUE(table.good());
  engine::DirSceneSource scenes(testsupport::SourcePath("content/scenes"));
  std::string line;
  int rows = 0;
  for (int n = 0; std::getline(table, line); ++n) {
    // n counts blank lines too, so the skip is tied to the first two physical lines.
    if (n < 2 || line.empty()) continue;  // the comment and the column names
    std::vector<std::string> cells;
    std::stringstream cellsOf(line);
    // getline yields no cell after a final tab, so a row ending in a tab comes out one cell
    // shorter.
    for (std::string cell; std::getline(cellsOf, cell, '\t');) cells.push_back(cell);
    // Guards the read of cells[5], the sixth column; a short row ends the test here.
    ASSERT_GT(cells.size(), 5u) << line;
    EXPECT_TRUE(scenes.LoadSceneData(cells[5]).has_value()) << cells[5];
    ++rows;
  }
  // Keeps the test from passing on a table that holds just its two heading lines.
  EXPECT_GT(rows, 0);
}

}  // namespace
