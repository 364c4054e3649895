/*
 * Loads small expedition tables through an in-memory source and checks what the managers and
 * sorting tools return for them. A test installs a source, puts its tables under the paths that
 * Init asks for, runs Init and then queries; the last test also queries before the load. The
 * managers and tools are singletons shared by the tests, so each test loads the tables it reads.
 */
#include "config/tables/expedition_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"

namespace {

const std::vector<std::string> kNpcHeader = {"ID",       "PeriodNumber",  "Diffculty", "NpcIndex", "NpcName",
                                             "Model",    "Location",      "Rotation",  "FightEffectId", "GetExp",
                                             "GetGold",  "GetDiamond",    "ItemId",    "ItemNumber"};

// Builds one opponent row; the cells are matched to kNpcHeader by position, so both lists must
// keep the same order. Location has three parts and Rotation two, so one row covers a readable and
// an unreadable vector.
std::vector<std::string> Npc(const std::string& id, const std::string& period, const std::string& difficulty,
                             const std::string& index) {
  return {id, period, difficulty, index, "n", "m", "1;2;3", "0;90", "7", "10", "20", "0", "1001;1002", "2;1"};
}

TEST(ExpeditionConfigTest, OpponentsByPeriodDifficultyAndIndex) {
  // Rows 3 and 4 share period 1, index 1 and the Hell difficulty, written once as a name in
  // capitals and once as the number 2; row 5 is alone in period 2.
  InstallMemorySource()->Put("expedition/expeditionnpc",
                             Tsv(kNpcHeader, {Npc("1", "1", "eEDT_Normal", "1"), Npc("2", "1", "eedt_normal", "2"),
                                              Npc("3", "1", "EEDT_HELL", "1"), Npc("4", "1", "2", "1"),
                                              Npc("5", "2", "1", "1")}));
  ExpeditionNpcConfigMgr& mgr = ExpeditionNpcConfigMgr::Instance();
  mgr.Init();

  const ExpeditionNpcConfig* first = mgr.GetConfig(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Location, engine::Vector3(1, 2, 3));
  EXPECT_EQ(first->Rotation, engine::Vector3::zero());  // two parts are no vector
  EXPECT_EQ(first->ItemId, (std::vector<uint32_t>{1001, 1002}));
  EXPECT_EQ(first->ItemNumber, (std::vector<uint32_t>{2, 1}));

  // Names in any case and numbers read alike.
  std::vector<uint32_t> hell;
  for (const auto* row : mgr.GetExpeditionNpcCfgs(1, eExpeditionDiffcultyType::eEDT_Hell)) hell.push_back(row->ID);
  EXPECT_EQ(hell, (std::vector<uint32_t>{3, 4}));
  EXPECT_EQ(mgr.GetExpeditionNpcCfgs(1, eExpeditionDiffcultyType::eEDT_Normal).size(), 2u);
  EXPECT_TRUE(mgr.GetExpeditionNpcCfgs(2, eExpeditionDiffcultyType::eEDT_SuperHell).empty());

  EXPECT_EQ(mgr.GetExpeditionNpcCfg(1, eExpeditionDiffcultyType::eEDT_Normal, 2)->ID, 2u);
  EXPECT_EQ(mgr.GetExpeditionNpcCfg(1, eExpeditionDiffcultyType::eEDT_Normal, 3), nullptr);  // past the last
  EXPECT_EQ(mgr.GetExpeditionNpcCfg(1, eExpeditionDiffcultyType::eEDT_Hell, 1)->ID, 3u);    // first in table order
}

TEST(ExpeditionConfigTest, UnknownDifficultyNameFailsTheLoad) {
  // eEDT_Easy has no entry in EnumNames, so the second row throws; the valid row in front of it is
  // what the last check looks for.
  InstallMemorySource()->Put("expedition/expeditionnpc", Tsv(kNpcHeader, {Npc("1", "1", "1", "1"), Npc("2", "1", "eEDT_Easy", "1")}));
  EXPECT_THROW(ExpeditionNpcConfigMgr::Instance().Init(), ConfigLoadError);
  EXPECT_NE(ExpeditionNpcConfigMgr::Instance().GetConfig(1), nullptr);  // rows before the bad line stay
}

TEST(ExpeditionConfigTest, PeriodsAndOpponentPets) {
  auto source = InstallMemorySource();
  // Period 2 stands first, so finding 10:00 for period 1 shows a lookup by key and not by
  // position.
  source->Put("expedition/expedition", Tsv({"TimePeriod", "StartTime", "EndTime"}, {{"2", "18:00", "22:00"}, {"1", "10:00", "14:00"}}));
  // Row 12 belongs to opponent 102 and sits between the two rows of 101, so the result must both
  // filter and keep table order: 11, then 13.
  source->Put("expedition/expeditionnpcpet", Tsv({"ID", "NpcId", "PetId", "Level", "SkillId"},
                                                 {{"11", "101", "25", "12", "1;2"}, {"12", "102", "4", "3", "5"},
                                                  {"13", "101", "7", "9", "3"}}));
  ExpeditionConfigMgr::Instance().Init();
  ExpeditionNpcPetConfigMgr::Instance().Init();

  EXPECT_EQ(ExpeditionConfigMgr::Instance().GetConfigByTimePeriod(1)->StartTime, "10:00");
  EXPECT_EQ(ExpeditionConfigMgr::Instance().GetConfigByTimePeriod(3), nullptr);

  const auto pets = ExpeditionNpcPetConfigMgr::Instance().GetExpeditionNpcPet(101);
  ASSERT_EQ(pets.size(), 2u);
  EXPECT_EQ(pets[0]->ID, 11u);
  EXPECT_EQ(pets[1]->ID, 13u);
  EXPECT_EQ(pets[0]->NpcPetFightInfoCfg.Level, 12u);
  EXPECT_EQ(pets[0]->NpcPetFightInfoCfg.SkillId, (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(ExpeditionNpcPetConfigMgr::Instance().GetExpeditionNpcPet(999).empty());
}

TEST(ExpeditionConfigTest, RewardBoxByPassLevel) {
  // Pass levels arrive as 15, 5, 10, so the lookup depends on the tool sorting them first.
  InstallMemorySource()->Put("Expedition/ExpeditionRwdBox",
                             Tsv({"ID", "PassLevel", "VIPBuyCostDiamond", "GetGold"},
                                 {{"3", "15", "50", "300"}, {"1", "5", "10;20", "100"}, {"2", "10", "20", "200"}}));
  ExpeditionRwdBoxConfigMgr::Instance().Init("Expedition/ExpeditionRwdBox", "ExpeditionRwdBox");

  const struct {
    uint32_t passLevel;
    // The cases sit on both sides of each threshold: 4 is below the first box, 9 still gets box 1
    // (level 5), 10 moves on to box 2, and 1000 stays with the last box.
    uint32_t box;  // 0: none
  } cases[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {14, 2}, {15, 3}, {1000, 3}};
  for (const auto& c : cases) {
    const ExpeditionRwdBoxConfig* box = ExpeditionRwdBoxConfigTool::GetByPassLevel(c.passLevel);
    EXPECT_EQ(box == nullptr ? 0u : box->ID, c.box) << c.passLevel;
  }
  const ExpeditionRwdBoxConfig* first = ExpeditionRwdBoxConfigTool::GetSortedConfigs().front().get();
  EXPECT_EQ(first->VIPBuyCostDiamond, (std::vector<uint32_t>{10, 20}));
  // Gold is the one reward column in this table, so the list has a single item, and the absent
  // reward columns do not fail the load.
  EXPECT_EQ(first->rwdCfgMgr.GetRewardItemList(),
            (std::vector<RewardItem>{RewardItem(eRewardItemType::eRTT_Gold, 0, 100, 0)}));
}

TEST(ExpeditionConfigTest, SortedLayersFollowReloads) {
  auto source = InstallMemorySource();
  const std::vector<std::string> header = {"Layer", "BackGroundMusic", "GetExp", "ItemId", "ItemNumber"};
  source->Put("Expedition/ExpeditionLayerRwd", Tsv(header, {{"2", "b2", "20", "1002", "1"}, {"1", "b1", "10", "0", "0"}}));
  ExpeditionLayerRwdConfigMgr& table = ExpeditionLayerRwdConfigMgr::Instance();

  // Asked before the table loads: empty, and not stuck that way.
  EXPECT_TRUE(ExpeditionLayerRwdConfigTool::GetSortedCfgs().empty());
  table.Init("Expedition/ExpeditionLayerRwd", "ExpeditionLayerRwd");
  const auto& sorted = ExpeditionLayerRwdConfigTool::GetSortedCfgs();
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_EQ(sorted[0]->Layer, 1u);
  EXPECT_EQ(sorted[0]->BackGroundMusic, "b1");
  // ItemId 0 with ItemNumber 0 adds no entry, which leaves the 10 exp alone.
  EXPECT_EQ(sorted[0]->rwdCfgMgr.GetRewardItemList(),
            (std::vector<RewardItem>{RewardItem(eRewardItemType::eRTT_Exp, 0, 10, 0)}));
  EXPECT_EQ(&ExpeditionLayerRwdConfigTool::GetSortedCfgs(), &sorted);

  source->Put("Expedition/ExpeditionLayerRwd", Tsv(header, {{"3", "b3", "30", "0", "0"}}));
  table.Init("Expedition/ExpeditionLayerRwd", "ExpeditionLayerRwd");
  // One entry, not three: the reload replaces layers 1 and 2 instead of adding layer 3 to them.
  ASSERT_EQ(ExpeditionLayerRwdConfigTool::GetSortedCfgs().size(), 1u);
  EXPECT_EQ(ExpeditionLayerRwdConfigTool::GetSortedCfgs()[0]->Layer, 3u);
}

}  // namespace
