/*
 * Drives the load policy through two fakes, a small pet and skill table and a bundle set that
 * records requests instead of loading. A request's completion is kept until the test runs it, so
 * the state during a load can be checked as well as the state after it. The policy is reached
 * through its singleton, so the fixture installs its own fakes and table text before each test.
 */
#include "assets/manager/load_ab_policy_mgr.h"

#include <gtest/gtest.h>

#include <set>

#include "assets/manager/ab_cache_mgr.h"
#include "assets/manager/ab_set_host.h"

namespace {

class FakeTables : public ILoadABPolicyTables {
 public:
  std::optional<PetRow> GetPetConfig(int32_t petId) const override {
    for (const auto& p : pets) {
      if (p.ID == petId) return p;
    }
    return std::nullopt;
  }
  std::vector<PetRow> GetPetCfgByPetDex(int32_t dex) const override {
    std::vector<PetRow> out;
    for (const auto& p : pets) {
      if (p.PetDex == dex) out.push_back(p);
    }
    return out;
  }
  // Skills 1 and 2 have rows and every other id has none. "Fire" is capitalised so that a test can
  // see the policy lower-casing it.
  std::optional<std::string> GetSkillResource(int32_t skillId) const override {
    if (skillId == 1) return "Fire";
    if (skillId == 2) return "water";
    return std::nullopt;
  }
  bool IsStartupUIName(const std::string& name) const override { return name == "ui/loadingui"; }
  void MarkSceneChecked(int32_t sceneId) override { checked.push_back(sceneId); }

  // Pets 10 and 11 share PetDex 1 and so form one family, while 20 stands alone.
  std::vector<PetRow> pets = {{10, "Tazomir", 1}, {11, "TazomirEvo", 1}, {20, "Blob", 2}};
  std::vector<int32_t> checked;
};

// Records what the policy asks of the bundle set.
class RecordingSet : public IABSetHost {
 public:
  ABCacheMgr& GetABCacheMgr() override { return cache; }
  // The lookup is case-sensitive, so a mixed-case request is found open only if the policy
  // lower-cases it first.
  bool IsHaveAB(const std::string& name) override { return open.count(name) != 0; }
  void LoadABList(const std::vector<std::string>& names, std::function<void()> completion, bool blocking) override {
    requests.push_back(names);
    lastBlocking = blocking;
    // Held, not run: the load counts as unfinished until a test calls pending(). A later request
    // replaces the completion held here.
    pending = std::move(completion);
  }
  ABCacheMgr cache;
  std::set<std::string> open;
  std::vector<std::vector<std::string>> requests;
  std::function<void()> pending;
  bool lastBlocking = false;
};

class PolicyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadABPolicyMgr::SetTables(&tables);
    ABSetHost::Set(&set);
    // Weights 57 and 58 sit on either side of getFilterWeight, which is 58.
    LoadABPolicyConfigMgr::Instance().LoadText(
        "policy\nAssetName\tWeight\tIsForceUpdateRemote\tIsInStreamAssets\n"
        "ui/rpgmap\t100\t0\t0\nui/loadingui\t0\t0\t1\nmodel/low\t57\t1\t0\nmodel/free\t57\t0\t0\nmodel/edge\t58\t0\t0\n");
  }
  // The set is a member of the fixture, so the host lets go of it before the fixture is destroyed.
  void TearDown() override { ABSetHost::Set(nullptr); }
  FakeTables tables;
  RecordingSet set;
};

// The weight limit is exclusive: model/free at 57 is deferred, model/edge at 58 is not. The two
// model/low cases differ only in inPackage, which shows that the force flag counts only for a
// packaged bundle. The pet cry has no row and is still deferred, unlike model/norow.
TEST_F(PolicyTest, FilterDecisions) {
  struct Case {
    const char* name;
    bool inPackage;
    bool filtered;
  } cases[] = {
      {"ui/rpgmap", false, true},          // "rpg" defers whatever its weight
      {"sound/petcry/a", false, true},     //
      {"ui/loadingui", false, false},      // a start-up screen is never deferred, even at weight 0
      {"ui/JingJiChangZhanDou", false, false},
      {"model/norow", false, false},       // no row, not deferred
      {"model/low", true, false},          // packaged and forced
      {"model/low", false, true},          // not packaged: forcing does not matter
      {"model/free", true, true},
      {"model/edge", false, false},        // weight 58
  };
  for (const Case& c : cases) {
    AssetBundleDownloadInfo info;
    info.LoadABName = c.name;
    info.IsStreamingAssets = c.inPackage;
    // All cases share this line, so the streamed name and package flag tell which one failed.
    EXPECT_EQ(LoadABPolicyMgr::Instance().IsFilter(info), c.filtered) << c.name << " " << c.inPackage;
  }
}

TEST_F(PolicyTest, CheckABOfAnOpenBundleCompletesAtOnce) {
  set.open.insert("ui/loginui");
  int calls = 0;
  LoadABPolicyMgr::Instance().CheckAB("UI/LoginUI", [&] { ++calls; }, false);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(LoadABPolicyMgr::Instance().IsLoadingAB());
  EXPECT_TRUE(set.requests.empty());

  // This bundle is not open, so one lower-cased request goes out and the completion has to wait.
  LoadABPolicyMgr::Instance().CheckAB("UI/Other", [&] { ++calls; }, true);
  ASSERT_EQ(set.requests.size(), 1u);
  EXPECT_EQ(set.requests[0], std::vector<std::string>{"ui/other"});
  EXPECT_TRUE(set.lastBlocking);
  EXPECT_TRUE(LoadABPolicyMgr::Instance().IsLoadingAB());
  // Stands for the set finishing its load, which must both clear the loading flag and run the
  // caller's completion.
  set.pending();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(LoadABPolicyMgr::Instance().IsLoadingAB());
}

// The expected order is scene, navmesh, battle scene, sound, NPC models, then pets. The repeated
// Npc_A and pet 10 appear once, unknown pet 99 adds nothing, and pet 10 does not bring in its
// relative 11.
TEST_F(PolicyTest, CheckSceneAsksForEveryBundleOnceInOrder) {
  SceneABRequest scene;
  scene.ID = 7;
  scene.Scene = "Town";
  scene.FightSceneResource = "Grass";
  scene.SceneSound = "BG_Town";
  scene.npcModels = {"Npc_A", "Npc_B", "Npc_A"};
  scene.petIds = {10, 99, 20, 10};  // 99 is not in the pet table; 10 can be met twice
  bool done = false;
  LoadABPolicyMgr::Instance().CheckScene(scene, [&] { done = true; });
  ASSERT_EQ(set.requests.size(), 1u);
  EXPECT_EQ(set.requests[0], (std::vector<std::string>{"scene/main/town", "scene/main/town_navmesh", "scene/battle/grass",
                                                       "sound/bg_town", "model/human/npc_a", "model/human/npc_b",
                                                       "model/sprite/tazomir", "model/sprite/blob"}));
  EXPECT_FALSE(set.lastBlocking);
  EXPECT_EQ(tables.checked, std::vector<int32_t>{7});
  set.pending();
  EXPECT_TRUE(done);

  // With the minimap flag the list starts with the map bundle. A null completion is accepted here.
  scene.IsMiniMap = true;
  LoadABPolicyMgr::Instance().CheckScene(scene, nullptr);
  EXPECT_EQ(set.requests[1].front(), "scene/map/town_map");
}

TEST_F(PolicyTest, PetBundlesWithFamilyAndSkills) {
  ABNameSet names;
  LoadABPolicyMgr::Instance().handlePet(10, names, true);
  // Pet 10 is also a row of its own family, yet its model is listed once, ahead of that of 11.
  EXPECT_EQ(names.Names(), (std::vector<std::string>{"model/sprite/tazomir", "model/sprite/tazomirevo"}));
  ABNameSet withSkills;
  // Skill 2 does have a resource, so its absence from the result shows that the walk ended at 3
  // and did not merely skip it.
  PetABInfo pet{20, std::vector<int32_t>{1, 3, 2}};  // skill 3 has no row: the walk stops there
  LoadABPolicyMgr::Instance().handlePetInfo(&pet, withSkills, false);
  EXPECT_EQ(withSkills.Names(), (std::vector<std::string>{"model/sprite/blob", "effect/skill/fire"}));
}

}  // namespace
