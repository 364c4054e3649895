/*
 * Checks how scene rows are read, how they gather the rows of other tables, and how scenes and
 * scene pets are looked up. The fixture's tests write small tables into a memory source and call
 * Init on the managers in the order under test, since a scene gathers only what is loaded by then.
 * The managers are singletons, so each test reads its results through Instance() after the load.
 * The last test leaves the fixture aside and loads the shipped tables from disk through the
 * start-up list.
 */
#include "config/tables/scene_config.h"

#include <gtest/gtest.h>

#include <set>

#include "config/framework/config_init_mgr.h"
#include "config/framework/config_test_support.h"
#include "config/tables/achievement_config.h"
#include "config/tables/fish_area_config.h"
#include "config/tables/guide_config.h"
#include "config/tables/quest_config.h"
#include "core/services/language_mgr.h"
#include "engine/log/log.h"
#include "tests/support/source_tree.h"

namespace {

// The cells built by SceneRow follow this column order; a column added here needs a cell at the
// same place there.
const std::vector<std::string> kSceneHeader = {"ID",        "Name",       "ShowName",   "Scene",      "IsElite",
                                               "EnterEffectId", "FightSceneResource", "RegionType", "SceneSound",
                                               "IsMiniMap", "BoundSize",  "BoundCenter", "FlyPosition"};

// Only the id, the asset and the elite flag vary. FlyPosition is 4;5;6 in each row, so a test can
// tell a row read to its end from one that stopped early, which keeps 0, 0, 0.
std::vector<std::string> SceneRow(const std::string& id, const std::string& asset, const std::string& elite = "0") {
  return {id, "n", "s", asset, elite, "1", "f", "eRLT_Normal", "snd", "1", "1;1;1", "0;0;0", "4;5;6"};
}

// Holds the memory source with convey and pet area texts shared by the tests. Scene rows are left
// to each test, which can also overwrite a text before loading it.
class SceneConfigTest : public ::testing::Test {
 protected:
  // Only stores text; nothing is parsed until a test calls Init on the manager of that table.
  void SetUp() override {
    source = InstallMemorySource();
    // Conveys 1 and 2 give the same two corners in opposite order, and convey 3 carries a fifth
    // number, for the rectangle checks.
    source->Put("scene/convey", Tsv({"ID", "SceneId", "ToScene", "ToPosition", "BackPosition", "CenterPosition", "ConveyRect"},
                                      {{"1", "101", "102", "0;0;0", "0;0;0", "0;0;0", "10;20;4;8"},
                                       {"2", "102", "101", "0;0;0", "0;0;0", "0;0;0", "4;8;10;20"},
                                       {"3", "101", "103", "0;0;0", "0;0;0", "0;0;0", "0;0;1;1;9"}}));
    // Scene 101 has area ids 2 and 1 under row ids 7 and 8, so a lookup by the wrong id would
    // show. Area 1 also exists in scene 102, which is no repeat because the ids need to be unique
    // only within one scene.
    source->Put("scene/petarea", Tsv({"ID", "SceneId", "AreaId", "PolygonPoint", "EnterEffectId", "FightSceneResource", "ScenePetMap"},
                                       {{"7", "101", "2", "0,0,0;1,0,0;1,0,1", "0", "f", "m"},
                                        {"8", "101", "1", "0,0,0;1,0,0;1,0,1", "0", "f", "m"},
                                        {"9", "102", "1", "0,0,0;1,0,0;1,0,1", "0", "f", "m"}}));
  }
  // Kept so that tests can put further texts or remove one between two loads.
  std::shared_ptr<MemoryConfigTextSource> source;
};

// Loads the scene table twice: first with no conveys loaded, then after the conveys and pet areas.
// Only the second load fills the dictionaries, which shows that the gathering happens during the
// load and not at lookup.
TEST_F(SceneConfigTest, IndexesHoldExactlyTheSceneRowsAndOnlyWhenLoadedFirst) {
  source->Put("scene/scene", Tsv(kSceneHeader, {SceneRow("101", "Scene_A"), SceneRow("102", "Scene_B")}));
  SceneConfigMgr::Instance().Init();
  EXPECT_TRUE(SceneConfigMgr::Instance().GetConfig(101)->ConveyCfgMgr.config.Empty());

  ConveyConfigMgr::Instance().Init();
  PetAreaConfigMgr::Instance().Init();
  // The second Init clears the table and builds new scene rows, so pointers taken from the first
  // load must not be used after it.
  SceneConfigMgr::Instance().Init();
  const SceneConfig* a = SceneConfigMgr::Instance().GetConfig(101);
  ASSERT_NE(a, nullptr);
  // Convey 2 starts in scene 102 and is left out, although it leads to 101.
  EXPECT_EQ(a->ConveyCfgMgr.config.Keys(), (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(a->IsConveyToSceneId(103));
  // The conveys of 101 lead to 102 and 103, so the scene does not reach itself.
  EXPECT_FALSE(a->IsConveyToSceneId(101));
  // Pet areas stand under their area id, not their row id.
  ASSERT_NE(a->PetAreaCfgMgr.GetConfig(2), nullptr);
  EXPECT_EQ(a->PetAreaCfgMgr.GetConfig(2)->ID, 7u);
  EXPECT_EQ(a->PetAreaCfgMgr.GetConfig(1)->ID, 8u);
  EXPECT_EQ(a->FlyPosition, engine::Vector3(4, 5, 6));
  const SceneConfig* b = SceneConfigMgr::Instance().GetConfig(102);
  EXPECT_EQ(b->ConveyCfgMgr.config.Keys(), (std::vector<int32_t>{2}));
  EXPECT_EQ(b->PetAreaCfgMgr.GetConfig(1)->ID, 9u);
  EXPECT_EQ(b->PetAreaCfgMgr.GetConfig(2), nullptr);

  // Both corner orders span the same rectangle; numbers after the fourth are ignored.
  EXPECT_EQ(ConveyConfigMgr::Instance().GetConfig(1)->ConveyRect, engine::Rect(4, 8, 6, 12));
  EXPECT_EQ(ConveyConfigMgr::Instance().GetConfig(2)->ConveyRect, engine::Rect(4, 8, 6, 12));
  EXPECT_EQ(ConveyConfigMgr::Instance().GetConfig(3)->ConveyRect, engine::Rect(0, 0, 1, 1));
}

// Rows 7 and 8 both claim area 1 of scene 101. The second one stops that scene's row after its
// first area is stored, while scene 102 still loads in full.
TEST_F(SceneConfigTest, RepeatedAreaIdEndsOnlyThatSceneRow) {
  source->Put("scene/petarea", Tsv({"ID", "SceneId", "AreaId", "PolygonPoint", "EnterEffectId", "FightSceneResource", "ScenePetMap"},
                                     {{"7", "101", "1", "", "0", "f", "m"}, {"8", "101", "1", "", "0", "f", "m"}}));
  source->Put("scene/scene", Tsv(kSceneHeader, {SceneRow("101", "Scene_A"), SceneRow("102", "Scene_B")}));
  PetAreaConfigMgr::Instance().Init();
  // Must exist before Init, since the warning is written during the load.
  engine::log::Capture log;
  SceneConfigMgr::Instance().Init();
  const SceneConfig* a = SceneConfigMgr::Instance().GetConfig(101);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->PetAreaCfgMgr.GetConfig(1)->ID, 7u);
  EXPECT_EQ(a->FlyPosition, engine::Vector3(0, 0, 0));  // read after the indexes
  ASSERT_NE(SceneConfigMgr::Instance().GetConfig(102), nullptr);
  EXPECT_EQ(SceneConfigMgr::Instance().GetConfig(102)->FlyPosition, engine::Vector3(4, 5, 6));
  EXPECT_TRUE(log.Contains("table scene line 3"));
}

// Unlike pet areas, several fish area rows may share an area id, and they are collected in one
// list instead of ending the row.
TEST_F(SceneConfigTest, FishAreasGroupedByAreaInTableOrder) {
  source->Put("scene/fisharea", Tsv({"ID", "SceneId", "AreaId", "TargetPoint", "PolygonPoint", "EnterEffectId",
                                       "FightSceneResource", "ScenePetMap"},
                                      {{"3", "101", "5", "0;0;0", "", "0", "f", "m"},
                                       {"1", "101", "6", "0;0;0", "", "0", "f", "m"},
                                       {"2", "101", "5", "0;0;0", "", "0", "f", "m"},
                                       {"4", "102", "5", "0;0;0", "", "0", "f", "m"}}));
  source->Put("scene/scene", Tsv(kSceneHeader, {SceneRow("101", "Scene_A")}));
  FishAreaConfigMgr::Instance().Init();
  SceneConfigMgr::Instance().Init();
  const FishAreaConfigDict& fish = SceneConfigMgr::Instance().GetConfig(101)->FishAreaCfgMgr;
  // Keys come in the order they were first met: row 3 opens area 5, then row 1 opens area 6.
  EXPECT_EQ(fish.config.Keys(), (std::vector<uint32_t>{5, 6}));
  std::vector<uint32_t> ids;
  for (const auto& area : fish.GetConfig(5)) ids.push_back(area->ID);
  // Rows 3 and 2 keep their table order and are not sorted by id. Row 4 has the same area id but
  // belongs to scene 102.
  EXPECT_EQ(ids, (std::vector<uint32_t>{3, 2}));
  EXPECT_EQ(fish.GetConfig(6).size(), 1u);
  // An unknown area id gives an empty list, so callers can loop over the result without a check.
  EXPECT_TRUE(fish.GetConfig(7).empty());
}

// Covers single cells and lookups first, then failing and missing tables. The later steps build on
// the table state left by the earlier ones, so their order matters.
TEST_F(SceneConfigTest, RowCellsAndLookups) {
  source->Put("scene/scene", Tsv(kSceneHeader, {SceneRow("101", "Scene_A", "2"), SceneRow("210", "Scene_Hunt")}));
  SceneConfigMgr::Instance().Init();
  const SceneConfigMgr& mgr = SceneConfigMgr::Instance();
  // The flag cell holds 2 here: a nonzero number counts as true, not just 1.
  EXPECT_TRUE(mgr.GetConfig(101)->IsElite);
  EXPECT_FALSE(mgr.GetConfig(210)->IsElite);
  EXPECT_TRUE(mgr.GetConfig(210)->IsHuntingScene());
  EXPECT_FALSE(mgr.GetConfig(101)->IsHuntingScene());
  EXPECT_EQ(mgr.GetConfigByName("Scene_Hunt"), mgr.GetConfig(210));
  EXPECT_EQ(mgr.GetConfigByName("scene_hunt"), nullptr);
  EXPECT_EQ(mgr.GetConfig(999), nullptr);

  // An empty flag cell or a missing rectangle number fails the load; the rows before stay.
  source->Put("scene/scene", Tsv(kSceneHeader, {SceneRow("101", "Scene_A"), SceneRow("102", "Scene_B", "")}));
  // The error in the row of scene 102 leaves Init as a ConfigLoadError. Init cleared the table
  // first, so the row of 101 found below comes from this load.
  EXPECT_THROW(SceneConfigMgr::Instance().Init(), ConfigLoadError);
  EXPECT_NE(mgr.GetConfig(101), nullptr);
  EXPECT_EQ(mgr.GetConfig(102), nullptr);
  source->Put("scene/convey", Tsv({"ID", "SceneId", "ToScene", "ToPosition", "BackPosition", "CenterPosition", "ConveyRect"},
                                    {{"1", "101", "102", "0;0;0", "0;0;0", "0;0;0", "1;2;3"}}));
  // Three numbers cannot span two corners, so the row's ConfigError reaches the caller as a
  // ConfigLoadError.
  EXPECT_THROW(ConveyConfigMgr::Instance().Init(), ConfigLoadError);

  // A missing scene asset leaves no rows, unlike the other tables.
  source->Remove("scene/scene");
  // Row 101 is still in the table at this point. Init clears before it looks for the text, so the
  // old row goes even though nothing replaces it.
  SceneConfigMgr::Instance().Init();
  EXPECT_TRUE(mgr.config.Empty());
}

// The rows stand in the order 2, 1, 3, so the expected list 2, 3 shows both the filter by scene
// and the kept table order. Position, rotation and scale are left empty, which the load accepts.
TEST_F(SceneConfigTest, ScenePetsByScene) {
  source->Put("scene/scenepet",
              Tsv({"ID", "SceneId", "PetId", "Position", "Rotation", "Scale", "WalkSpeed", "WalkRange", "TalkRange", "Talk",
                     "FightPlayerLevelLimit", "GymIdLimit", "IsFight", "IsRotation"},
                    {{"2", "101", "13", "", "", "", "1", "1", "1", "a;b", "0", "0", "0", "1"},
                     {"1", "-1", "14", "", "", "", "1", "1", "1", "", "0", "0", "3", "0"},
                     {"3", "101", "15", "", "", "", "1", "1", "1", "", "0", "0", "0", "1"}}));
  ScenePetConfigMgr::Instance().Init();
  std::vector<uint32_t> ids;
  for (const ScenePetConfig* pet : ScenePetConfigMgr::Instance().GetScenePetConfigList(101)) ids.push_back(pet->ID);
  EXPECT_EQ(ids, (std::vector<uint32_t>{2, 3}));
  // As a 32-bit pattern this number equals -1, the scene id of pet 1; a plain signed and unsigned
  // comparison would match them.
  EXPECT_TRUE(ScenePetConfigMgr::Instance().GetScenePetConfigList(4294967295u).empty());  // never the scene -1
  EXPECT_TRUE(ScenePetConfigMgr::Instance().GetScenePetConfigList(55).empty());
  // The cell holds 3, which again counts as true.
  EXPECT_TRUE(ScenePetConfigMgr::Instance().GetConfig(1)->IsFight);
  EXPECT_EQ(ScenePetConfigMgr::Instance().GetConfig(2)->Talk, (std::vector<std::string>{"a", "b"}));
}

// The shipped world loads through the start-up list in its order, each table reading the rows of
// the tables before it.
TEST(WorldTablesStartUp, ShippedTablesLoadInStartUpOrder) {
  // Replaces the text source for the whole process, so the loads below read the files under
  // content/tables.
  ConfigUtility::SetTextSource(std::make_shared<DirConfigTextSource>(testsupport::SourcePath("content/tables")));
  LanguageMgr::Instance().Init();
  // The tables this test answers for. The set serves only for membership and its size; the load
  // order comes from the start-up list.
  const std::set<std::string> mine = {
      "QuestTarget",      "QuestReward",          "Quest",        "scene/petareapet", "scene/petarea",
      "scene/npcintheway", "scene/npceventtrigger", "scene/npcfight", "scene/npcpet",   "scene/npc",
      "scene/convey",     "scene/scene",          "scene/scenepet", "worldmap",        "scene/npcconvey",
      "Achievement",      "AchievementBox",       "MovieTalk",    "Bike",             "FunctionUnlock",
      "FunctionNotice",   "guide",                "sceneposition", "scene/largearea", "scene/largeareaconvey"};
  // Comes before the action list is read below.
  ConfigInitMgr::Instance().initBackThread();
  std::size_t run = 0;
  for (const ConfigLoadAction& action : ConfigInitMgr::Instance().GetBackThreadCfgActionList()) {
    // Actions of other tables are skipped, so a table listed here must not depend on one that is
    // left out.
    if (!mine.contains(action.tableName)) continue;
    action.load();
    ++run;
  }
  // A name in the set without a matching action leaves the count short, so a renamed or dropped
  // table fails here and not in a later lookup.
  ASSERT_EQ(run, mine.size());

  const SceneConfig* town = SceneConfigMgr::Instance().GetConfigByName("Scene_Town");
  const SceneConfig* route = SceneConfigMgr::Instance().GetConfig(102);
  ASSERT_NE(town, nullptr);
  ASSERT_NE(route, nullptr);
  EXPECT_EQ(town->ShowName, "Lanternbrook");
  EXPECT_TRUE(town->IsConveyToSceneId(102));
  // The two scenes lead to each other, each through a convey gathered from its own side.
  EXPECT_TRUE(route->IsConveyToSceneId(town->ID));
  // The ids are not in ascending order: the dictionary keeps the order in which the NPC table gave
  // them.
  EXPECT_EQ(town->NpcCfgMgr.config.Keys(), (std::vector<uint32_t>{1001, 1002, 100001, 1005, 1004, 1006, 1007, 1008, 1009}));
  EXPECT_EQ(route->NpcCfgMgr.config.Keys(), (std::vector<uint32_t>{1003}));
  EXPECT_EQ(route->PetAreaCfgMgr.config.Keys(), (std::vector<uint32_t>{1, 2}));
  // The gathering goes one level deeper here: the pet area held by the scene has its own pets,
  // which needs the area pet table loaded before the areas.
  EXPECT_EQ(route->PetAreaCfgMgr.GetConfig(1)->PetAreaPetCfgMgr.config.Keys(), (std::vector<uint32_t>{1, 2}));

  const NpcConfig* trainer = route->NpcCfgMgr.GetConfig(1003);
  ASSERT_NE(trainer, nullptr);
  EXPECT_NE(trainer->NpcFightCfgMgr.GetConfig(eNpcFightDifficultyType::eNFDT_Hard), nullptr);
  EXPECT_NE(trainer->npcInTheWayCfg, nullptr);
  // Compares addresses, not contents: the quest and the scene must point to the same NPC row.
  EXPECT_EQ(QuestConfigMgr::Instance().GetConfig(2)->ResponseNpcCfg.get(), trainer);
  EXPECT_EQ(QuestConfigMgr::Instance().GetConfig(1)->QuestTarget.size(), 2u);
  // The link also works backwards, from a target to the quest that owns it.
  EXPECT_EQ(QuestTargetConfigMgr::Instance().GetConfig(31)->GetQuestCfg()->ID, 3u);

  EXPECT_EQ(WorldMapConfigMgr::Instance().GetIDBySceneId(102), 2000u);
  EXPECT_EQ(LargeAreaConfigMgr::Instance().GetCfgBySceneId(101)->LargeAreaId, 1u);
  EXPECT_EQ(ScenePetConfigMgr::Instance().GetScenePetConfigList(101).size(), 1u);
  EXPECT_NE(ScenePositionConfigMgr::Instance().GetConfig(2), nullptr);
  EXPECT_NE(NpcConveyConfigMgr::Instance().GetConfig(1), nullptr);
  EXPECT_NE(BikeConfigMgr::Instance().GetConfig(2), nullptr);
  EXPECT_NE(GuideConfigMgr::Instance().GetGuideProcessCfg(5), nullptr);
  EXPECT_NE(MovieTalkConfigMgr::Instance().GetMovieTalk(40), nullptr);
  EXPECT_EQ(AchievementConfigTool::GetConfigByProcess(eAchievementType::eAT_CatchPet)->ID, 101u);
  EXPECT_EQ(AchievementBoxConfigTool::GetSortedConfigs().front()->ID, 2u);
  EXPECT_NE(FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<uint32_t>(eFunctionTokenType::eFTT_SkillRecall)),
            nullptr);
  EXPECT_NE(FunctionNoticeConfigMgr::Instance().GetConfig(2), nullptr);
}

}  // namespace
