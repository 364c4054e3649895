/*
 * Tests the grass search and the clips it plays, on a few tufts placed by hand, on crowded grids
 * and on the shipped scenes. Where there is grass, the nodes are made or loaded first, then
 * gathered, then probed, because the manager sees a node only after gathering. A second, plainer
 * search is kept here as a model, and the manager must return the very same node for hundreds of
 * random probes, so gathering order, tie rules and window sizes have to stay alike in both.
 */
#include "world/pets/grass_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_scene.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "tests/support/source_tree.h"

namespace {

class GrassMgrTest : public ::testing::Test {
 protected:
  // The manager is a singleton shared by the tests; Release clears its lists, so no node of one
  // test is kept for the next.
  void SetUp() override { grass.Init(); }
  void TearDown() override { grass.Release(); }

  engine::GameObject* Grass(float x, float z) {
    engine::GameObject* go = engine::GameObject::Create("grass");
    go->transform()->SetPosition({x, 0, z});
    go->AddComponent<GrassNode>();
    auto controller = std::make_shared<engine::AnimatorController>();
    // States without clips suffice: State reads the name right after Play, with no clock step
    // between.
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
  // The probe is 0.1 from a and 1.4 from b, beyond the radius of 1; at x = 1.4 the two distances
  // are swapped.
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
  // Twenty columns by ten rows, 0.5 apart: i = 47 stands in column 7, row 2, at (3.5, 1.0). Twenty
  // tufts share each z, so a z window of 40 holds about two rows.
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
    // Distances are compared, not nodes, because two equally near tufts may be met in a different
    // order here.
    EXPECT_FLOAT_EQ((f.x - p.x) * (f.x - p.x) + (f.z - p.z) * (f.z - p.z), (e.x - p.x) * (e.x - p.x) + (e.z - p.z) * (e.z - p.z));
  }
}

// The search as first written: the nodes of each window within the radius above the probe, those
// of the x window also in the z window, and of them the last nearest.
struct WindowedSearchModel {
  std::vector<engine::GameObject*> xs;
  std::vector<engine::GameObject*> zs;

  static float At(engine::GameObject* go, bool useX) {
    const engine::Vector3 p = go->transform()->position();
    return useX ? p.x : p.z;
  }
  static std::vector<engine::GameObject*> Window(const std::vector<engine::GameObject*>& list, bool useX, float p,
                                                 float radius) {
    // The probe limit, the 20 and the 19 below repeat the manager's constants; changing one side
    // alone can make the comparison fail.
    int lo = 0;
    int hi = static_cast<int>(list.size()) - 1;
    int best = -1;
    float bestD = std::numeric_limits<float>::infinity();
    while (lo <= hi) {
      const int mid = lo + (hi - lo) / 2;
      const float v = At(list[static_cast<std::size_t>(mid)], useX);
      const float d = std::fabs(v - p);
      if (d < bestD) {
        best = mid;
        bestD = d;
      }
      if (d < 0.001f) break;
      (v > p ? hi = mid - 1 : lo = mid + 1);
    }
    std::vector<engine::GameObject*> out;
    if (best < 0 || bestD > radius) return out;
    for (int i = std::max(0, best - 20); i <= std::min(static_cast<int>(list.size()) - 1, best + 19); ++i) {
      // The radius cut is made while the window is listed; the manager makes it after the window
      // test, on the same nodes.
      if (At(list[static_cast<std::size_t>(i)], useX) - p <= radius) out.push_back(list[static_cast<std::size_t>(i)]);
    }
    return out;
  }
  void Gather() {
    xs.clear();
    for (engine::GameObject* root : engine::World::Instance().Roots()) {
      for (GrassNode* node : root->GetComponentsInChildren<GrassNode>(true)) xs.push_back(node->gameObject());
    }
    zs = xs;
    // Ties must fall as in the manager, since the tests compare node pointers; hence the same
    // gathering and the same stable sorts.
    std::stable_sort(xs.begin(), xs.end(), [](auto* a, auto* b) { return At(a, true) < At(b, true); });
    std::stable_sort(zs.begin(), zs.end(), [](auto* a, auto* b) { return At(a, false) < At(b, false); });
  }
  std::vector<engine::GameObject*> Find(engine::Vector3 pos, float radius) const {
    const auto inX = Window(xs, true, pos.x, radius);
    const auto inZ = Window(zs, false, pos.z, radius);
    engine::GameObject* nearest = nullptr;
    float nearestSq = radius * radius;
    for (engine::GameObject* go : inX) {
      if (std::find(inZ.begin(), inZ.end(), go) == inZ.end()) continue;
      const engine::Vector3 p = go->transform()->position();
      const float sq = (p.x - pos.x) * (p.x - pos.x) + (p.z - pos.z) * (p.z - pos.z);
      if (sq <= nearestSq) {
        nearest = go;
        nearestSq = sq;
      }
    }
    return nearest == nullptr ? std::vector<engine::GameObject*>{} : std::vector<engine::GameObject*>{nearest};
  }
};

// The z index each x entry keeps must answer as the windows themselves: dense columns whose
// windows cut off nodes, nodes with two markers (listed twice), children under a moved parent,
// and nodes moved after the gathering (the lists no longer sorted, the indices still those of the
// gathering).
TEST_F(GrassMgrTest, TheWindowsIndicesAnswerAsTheWindowsOfNodes) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> coord(-1.0f, 13.0f);
  std::vector<engine::GameObject*> nodes;
  // Twenty grid nodes share each x and each z, so 40 entries span about two columns, 0.6 apart,
  // while a radius of 2.5 reaches several: the window shapes the result, not the radius alone.
  for (int i = 0; i < 400; ++i) nodes.push_back(Grass(static_cast<float>(i % 20) * 0.6f, static_cast<float>(i / 20) * 0.6f));
  for (int i = 0; i < 60; ++i) nodes.push_back(Grass(coord(rng), coord(rng)));
  for (int i = 0; i < 400; i += 37) nodes[static_cast<std::size_t>(i)]->AddComponent<GrassNode>();
  engine::GameObject* parent = engine::GameObject::Create("patch");
  parent->transform()->SetPosition({4, 0, 4});
  // The children lie four to a row: i = 6 has the local position (1, 0.5) and, under the parent at
  // (4, 4), the world position (5, 4.5).
  for (int i = 0; i < 12; ++i) {
    engine::GameObject* child = engine::GameObject::Create("tuft", parent);
    child->transform()->SetLocalPosition({static_cast<float>(i % 4) * 0.5f, 0, static_cast<float>(i / 4) * 0.5f});
    child->AddComponent<GrassNode>();
  }
  WindowedSearchModel model;
  model.Gather();
  grass.GatherGrassNodes();
  const auto probeAll = [&](const char* stage) {
    SCOPED_TRACE(stage);
    std::uniform_int_distribution<std::size_t> pick(0, nodes.size() - 1);
    for (int k = 0; k < 600; ++k) {
      // The radius repeats every 3 probes and the probe on a node every 4, so twelve in a row
      // cover each pairing.
      const float radius = k % 3 == 0 ? 0.5f : k % 3 == 1 ? 1.0f : 2.5f;
      // Every fourth probe stands on a node, where the binary search stops early.
      const engine::Vector3 pos =
          k % 4 == 0 ? nodes[pick(rng)]->transform()->position() : engine::Vector3(coord(rng), 0, coord(rng));
      // ASSERT leaves just this lambda, so the later stages still run.
      ASSERT_EQ(grass.GetInteractGameObjects(pos, radius), model.Find(pos, radius)) << pos.x << " " << pos.z << " r " << radius;
    }
  };
  probeAll("as gathered");
  // Both searches now run on lists sorted for the old positions: the parent carries its twelve
  // tufts by (3, -3), and every ninth node jumps to a random spot.
  parent->transform()->SetPosition({7, 0, 1});
  for (int i = 0; i < 460; i += 9) nodes[static_cast<std::size_t>(i)]->transform()->SetPosition({coord(rng), 0, coord(rng)});
  probeAll("moved after the gathering");
  grass.GatherGrassNodes();
  model.Gather();
  probeAll("gathered again");
}

// A node with two markers has two z entries; here only its second lies in the z window (the
// nearest in z sits 20 entries above the first), and it is still the nearest found.
TEST_F(GrassMgrTest, ANodeListedTwiceCountsThroughEitherOfItsEntries) {
  // The doubled node takes z entries 0 and 1, the nineteen at x = 50 take 2 to 20 and the last
  // tuft 21. The probe at z = 0 is nearest to 21, so the window starts at 21 - 20 = 1 and misses
  // entry 0. The doubled node is 2.1 away and the last tuft 2.4, both within 2.5.
  engine::GameObject* twice = Grass(0, -2.1f);
  twice->AddComponent<GrassNode>();
  for (int k = 0; k < 19; ++k) Grass(50, -2.0f + 0.1f * static_cast<float>(k));
  engine::GameObject* farther = Grass(2.4f, 0);
  grass.GatherGrassNodes();
  WindowedSearchModel model;
  model.Gather();
  EXPECT_EQ(model.Find({0, 0, 0}, 2.5f), std::vector<engine::GameObject*>{twice});
  EXPECT_EQ(grass.GetInteractGameObjects({0, 0, 0}, 2.5f), std::vector<engine::GameObject*>{twice});
  EXPECT_EQ(grass.GetInteractGameObjects({2.4f, 0, 0.3f}, 0.5f), std::vector<engine::GameObject*>{farther});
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
    // No stage switch happens here, so the gathering is called by hand after each load.
    grass.GatherGrassNodes();
    // The squared distance is 0.09 + 0.04 = 0.13, well inside the radius of 1; the later step
    // stands 2 away and so leaves the tuft.
    grass.OnPlayerWalkPosition(c.tuft + engine::Vector3(0.3f, 0, 0.2f));
    ASSERT_EQ(grass.GetLastInteractGOList().size(), 1u);
    engine::GameObject* tuft = grass.GetLastInteractGOList()[0];
    EXPECT_EQ(tuft->transform()->position(), c.tuft);
    EXPECT_EQ(State(tuft), "Open");
    grass.OnPlayerWalkPosition(c.tuft + engine::Vector3(0, 0, 2));
    EXPECT_EQ(State(tuft), "Close");
    // Walking off also empties the list before the next scene is loaded.
    EXPECT_TRUE(grass.GetLastInteractGOList().empty());
  }
}

}  // namespace
