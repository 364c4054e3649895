#include "world/pets/grass_mgr.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/nav/nav_scene.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "tests/support/source_tree.h"

namespace {

class GrassMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { grass.Init(); }
  void TearDown() override { grass.Release(); }

  engine::GameObject* Grass(float x, float z) {
    engine::GameObject* go = engine::GameObject::Create("grass");
    go->transform()->SetPosition({x, 0, z});
    go->AddComponent<GrassNode>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"Idle", ""}, {"Open", ""}, {"Close", ""}};
    go->AddComponent<engine::Animator>()->SetController(controller);
    return go;
  }
  static std::string State(engine::GameObject* go) {
    return go->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name;
  }

  GrassMgr& grass = GrassMgr::Instance();
};

TEST_F(GrassMgrTest, WithNoGrassNothingIsFound) {
  EXPECT_TRUE(grass.GetInteractGameObjects({0, 0, 0}, 1).empty());
  grass.OnPlayerWalkPosition({0, 0, 0});
  EXPECT_TRUE(grass.GetLastInteractGOList().empty());
}

TEST_F(GrassMgrTest, StepsFromOneTuftStraightIntoTheNextCloseTheFirstAndOpenTheSecond) {
  engine::GameObject* a = Grass(0, 0);
  engine::GameObject* b = Grass(1.5f, 0);
  Grass(0, 5);
  grass.GatherGrassNodes();
  grass.OnPlayerWalkPosition({0.1f, 0, 0});
  EXPECT_EQ(State(a), "Open");
  EXPECT_EQ(State(b), "Idle");
  grass.OnPlayerWalkPosition({1.4f, 0, 0});
  EXPECT_EQ(State(a), "Close");
  EXPECT_EQ(State(b), "Open");
  EXPECT_EQ(grass.GetLastInteractGOList(), std::vector<engine::GameObject*>{b});
  // Exactly on the radius still counts; just beyond does not.
  EXPECT_EQ(grass.GetInteractGameObjects({0, 0, 1}, 1), std::vector<engine::GameObject*>{a});
  EXPECT_TRUE(grass.GetInteractGameObjects({-1.01f, 0, 0}, 1).empty());
}

TEST_F(GrassMgrTest, TheWindowedSearchFindsTheNearestAmongMany) {
  std::vector<engine::GameObject*> nodes;
  for (int i = 0; i < 200; ++i) nodes.push_back(Grass(static_cast<float>(i % 20) * 0.5f, static_cast<float>(i / 20) * 0.5f));
  grass.GatherGrassNodes();
  for (engine::Vector3 p : {engine::Vector3(3.1f, 0, 2.4f), engine::Vector3(9.6f, 0, 0.1f), engine::Vector3(0.2f, 0, 4.4f)}) {
    engine::GameObject* best = nullptr;
    float bestSq = 1.0f;
    for (engine::GameObject* go : nodes) {
      const engine::Vector3 o = go->transform()->position();
      const float sq = (o.x - p.x) * (o.x - p.x) + (o.z - p.z) * (o.z - p.z);
      if (sq <= bestSq) {
        best = go;
        bestSq = sq;
      }
    }
    const auto found = grass.GetInteractGameObjects(p, 1);
    ASSERT_EQ(found.size(), 1u);
    const engine::Vector3 f = found[0]->transform()->position();
    const engine::Vector3 e = best->transform()->position();
    EXPECT_FLOAT_EQ((f.x - p.x) * (f.x - p.x) + (f.z - p.z) * (f.z - p.z), (e.x - p.x) * (e.x - p.x) + (e.z - p.z) * (e.z - p.z));
  }
}

// The shipped town and route carry their tufts as scene content: gathered after the load, each
// opens under the player's foot and closes once he walks on.
TEST_F(GrassMgrTest, TheShippedScenesTuftsOpenUnderfootAndCloseBehind) {
  engine::NavScene::Install();
  engine::SceneManager::SetSceneSource(std::make_shared<engine::DirSceneSource>(testsupport::SourcePath("content/scenes")));
  engine::ManualClock clock;
  const struct {
    const char* scene;
    engine::Vector3 tuft;
  } cases[] = {{"Scene_Fernleaf", {40, 0, 30}}, {"Scene_Fernleaf", {70, 0, 38}}, {"Scene_Town", {78, 0, 34}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    auto op = engine::SceneManager::LoadSceneAsync(c.scene);
    for (int i = 0; i < 10 && !op->isDone(); ++i) clock.Step();
    ASSERT_TRUE(op->isDone() && !op->failed());
    grass.GatherGrassNodes();
    grass.OnPlayerWalkPosition(c.tuft + engine::Vector3(0.3f, 0, 0.2f));
    ASSERT_EQ(grass.GetLastInteractGOList().size(), 1u);
    engine::GameObject* tuft = grass.GetLastInteractGOList()[0];
    EXPECT_EQ(tuft->transform()->position(), c.tuft);
    EXPECT_EQ(State(tuft), "Open");
    grass.OnPlayerWalkPosition(c.tuft + engine::Vector3(0, 0, 2));
    EXPECT_EQ(State(tuft), "Close");
    EXPECT_TRUE(grass.GetLastInteractGOList().empty());
  }
}

}  // namespace
