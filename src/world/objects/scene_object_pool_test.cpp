/*
 * Tests the pooling of model nodes with made-up templates and scenes, without asset bundles. The
 * fixture's template source writes down each bundle it is asked for, so a test can tell a load
 * from a reuse. Enter sets the scene that the host reports and raises the stage event, which makes
 * the pool fill itself as it does on a real switch.
 */
#include "world/objects/scene_object_pool.h"

#include <gtest/gtest.h>

#include "config/tables/npc_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "engine/core/game_object.h"
#include "engine/core/object_pool.h"
#include "world/objects/current_scene_host.h"

namespace {

class SceneObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pool.SetTemplateSource([this](const std::string& bundle, const std::string& asset) -> std::optional<std::string> {
      loads.push_back(bundle);
      if (asset == "missing") return std::nullopt;
      return R"({"name": ")" + asset + R"(", "children": [{"name": "Body"}]})";
    });
    // Reads the field at call time, so Enter changes the scene by setting current alone.
    CurrentSceneHost::Instance().getSceneConfig = [this] { return current; };
    pool.Init();
    town = Scene(101, {"npc_mum", "npc_clerk"});
    route = Scene(102, {"npc_trainer"});
  }
  void TearDown() override { pool.Release(); }

  // Row ids count up from ten times the scene id: scene 101 gets 1011 and 1012, scene 102 gets
  // 1021, so the two scenes share none.
  static std::shared_ptr<SceneConfig> Scene(std::int32_t id, const std::vector<std::string>& models) {
    auto scene = std::make_shared<SceneConfig>();
    scene->ID = id;
    std::uint32_t npcId = static_cast<std::uint32_t>(id) * 10;
    for (const std::string& m : models) {
      auto row = std::make_shared<NpcConfig>();
      row->ID = ++npcId;
      row->Model = m;
      scene->NpcCfgMgr.config.Add(row->ID, row);
    }
    return scene;
  }
  void Enter(const std::shared_ptr<SceneConfig>& scene, eGameStage from) {
    current = scene.get();
    StageMgr::Instance().OnSwitchGameStagePreSuccessAction.Invoke(eGS_Main, from);
  }
  // Looked up on each call, since entering another scene destroys the pool and a kept pointer
  // would dangle. Null while there is no pool.
  static engine::ObjectPool* Npcs() { return engine::ObjectPool::Find("NpcResource"); }

  SceneObjectPool& pool = SceneObjectPool::Instance();
  std::vector<std::string> loads;
  const SceneConfig* current = nullptr;
  std::shared_ptr<SceneConfig> town, route;
};

TEST_F(SceneObjectPoolTest, NamePrefixWhileHandedOutAndGoneOnceParked) {
  engine::GameObject* go = pool.SpawnDropItem("drop_box");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(loads, (std::vector<std::string>{"model/drop/drop_box"}));
  const std::string parkedName = go->name().substr(std::string(SceneObjectPool::POOL_OBJECT_PREFIX).size());
  EXPECT_EQ(go->name(), "pool_object_" + parkedName);
  go->transform()->SetPosition({1, 2, 3});
  pool.DespawnDropItem(go);
  EXPECT_EQ(go->name(), parkedName);
  EXPECT_FALSE(go->activeSelf());
  // Parking changes x alone; y and z keep their values.
  EXPECT_EQ(go->transform()->position(), (engine::Vector3{10000, 2, 3}));
  EXPECT_EQ(pool.SpawnDropItem("drop_box"), go);
  EXPECT_EQ(go->name(), "pool_object_" + parkedName);
  EXPECT_EQ(loads.size(), 1u);  // the template is loaded once
  EXPECT_EQ(pool.SpawnDropItem("missing"), nullptr);
}

TEST_F(SceneObjectPoolTest, EachFamilyHasItsOwnPool) {
  pool.DespawnNPC(pool.SpawnNpc("npc_mum"));
  pool.DespawnBerryItem(pool.SpawnBerryItem("berry_red"));
  PetConfig pet;
  pet.ResourceName = "pet_moss";
  pool.DespawnPet(pool.SpawnPet(pet));
  for (const char* name : {"NpcResource", "BerryItemResource", "ScenePetResource"}) {
    ASSERT_TRUE(engine::ObjectPool::Exists(name)) << name;
    EXPECT_EQ(engine::ObjectPool::Find(name)->ParkedCount(), 1u) << name;
  }
  EXPECT_EQ(loads, (std::vector<std::string>{"model/human/npc_mum", "model/berry/berry_red", "model/sprite/pet_moss"}));
}

// The hat carries the name prefix and so parks as a node of its own, giving two parked nodes; the
// plain child has no prefix.
TEST_F(SceneObjectPoolTest, DespawningAnNpcParksItsPooledChildrenDetached) {
  engine::GameObject* npc = pool.SpawnNpc("npc_mum");
  engine::GameObject* hat = pool.SpawnNpc("npc_hat");
  engine::GameObject* plain = engine::GameObject::Create("Plain", npc);
  hat->transform()->SetParent(npc->transform());
  pool.DespawnNPC(npc);
  EXPECT_NE(hat->parent(), npc);
  EXPECT_EQ(hat->name().find("pool_object_"), std::string::npos);
  EXPECT_EQ(Npcs()->ParkedCount(), 2u);
  EXPECT_EQ(plain->parent(), npc);  // not pooled: stays with its model
  EXPECT_EQ(pool.SpawnNpc("npc_hat"), hat);
}

TEST_F(SceneObjectPoolTest, EnteringAScenePrefillsOneParkedModelPerNpc) {
  Enter(town, eGS_Login);
  ASSERT_NE(Npcs(), nullptr);
  EXPECT_EQ(Npcs()->ParkedCount(), 2u);
  EXPECT_EQ(Npcs()->SpawnedCount(), 0u);
  // The same scene again (from the lottery) keeps the pool and only tops it up.
  engine::GameObject* inUse = pool.SpawnNpc("npc_mum");
  Enter(town, eGS_Lottery);
  EXPECT_EQ(Npcs()->ParkedCount(), 2u);  // one more npc_mum made, the clerk reused
  pool.DespawnNPC(inUse);
  // Two after the refill plus the one handed back.
  EXPECT_EQ(Npcs()->ParkedCount(), 3u);
}

TEST_F(SceneObjectPoolTest, ComingBackFromABattleNeitherClearsNorRefills) {
  Enter(town, eGS_Login);
  engine::GameObject* mum = pool.SpawnNpc("npc_mum");
  // Even a different scene does not clear the pool when the last stage was a battle. Of the two
  // models filled in for the town, one is parked and one is still handed out.
  Enter(route, eGS_Fight);
  EXPECT_EQ(Npcs()->ParkedCount(), 1u);
  EXPECT_EQ(Npcs()->SpawnedCount(), 1u);
  EXPECT_TRUE(engine::IsPresent(mum));
}

TEST_F(SceneObjectPoolTest, AnotherSceneDestroysTheOldScenesNpcModels) {
  Enter(town, eGS_Login);
  engine::ObjectRef<engine::GameObject> inUse = pool.SpawnNpc("npc_mum");
  Enter(route, eGS_Main);
  EXPECT_FALSE(inUse);  // handed-out nodes go with the pool
  EXPECT_EQ(Npcs()->ParkedCount(), 1u);
  // There is one prefix although the fill had already handed this node out once: parking removed
  // the first.
  EXPECT_EQ(pool.SpawnNpc("npc_trainer")->name(), "pool_object_npc_trainer(Clone)");
}

// The fill ends before it touches a pool, so none comes into being.
TEST_F(SceneObjectPoolTest, NoCurrentSceneFillsNothing) {
  Enter(nullptr, eGS_Login);
  EXPECT_EQ(Npcs(), nullptr);
}

}  // namespace
