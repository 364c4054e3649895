/*
 * Checks the fight and battle-pet tables by loading small in-memory tables through the real
 * managers and reading the rows back. The managers are singletons, so each check installs its own
 * text and runs Init before it looks at a row. The relative pet ids need no table: they are tested
 * on a bare info object with a first-pet query set for each case.
 */
#include "config/tables/npc_fight_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"

namespace {

// PetNumberType is left out here, and the rows still load because that column has a fallback.
const std::vector<std::string> kFightHeader = {"ID",          "NpcId",  "FinishQuestCanFight", "FinishQuestTargetCanFight",
                                               "Difficulty",  "CostPower", "GetExp",           "GetGold",
                                               "NpcHeadImage", "SweepReward", "BuyFightCntCostDiamond", "RoundNumber",
                                               "ShowOrder"};

// Installs a new source with one row of ID 1 and reloads the table. The returned pointer belongs
// to the manager's table, so each case fetches its own.
const NpcFightConfig* LoadFight(const std::string& sweep) {
  InstallMemorySource()->Put("scene/npcfight",
                             Tsv(kFightHeader, {{"1", "7", "0", "0", "1", "5", "10", "20", "h", sweep, "10;20", "30", "-1"}}));
  NpcFightConfigMgr::Instance().Init();
  return NpcFightConfigMgr::Instance().GetConfig(1);
}

TEST(NpcFightTest, SweepRewards) {
  const struct {
    std::string cell;
    std::vector<uint32_t> items;    // of the entries
    std::vector<uint32_t> rewards;  // of GetSweepRwdItemList
  } cases[] = {
      {"3001,50,1;3002,20,0", {3001, 3002}, {3001, 3002}},
      {"3001,50,1", {}, {}},  // a single entry is no list
      {"", {}, {}},
      {"3001,50,1;3002,20,0;3001,5,5;", {3001, 3002, 3001}, {3001, 3002}},
      {"3001,50,1;0,1,1", {3001, 0}, {3001}},  // item 0 matches any item already listed
  };
  for (const auto& c : cases) {
    const NpcFightConfig* fight = LoadFight(c.cell);
    ASSERT_NE(fight, nullptr) << c.cell;
    std::vector<uint32_t> items;
    for (const auto& e : fight->SweepReward.sweepRwdInfoPtrList) items.push_back(e.itemId);
    EXPECT_EQ(items, c.items) << c.cell;
    std::vector<uint32_t> rewards;
    for (const RewardItem& r : fight->GetSweepRwdItemList()) {
      EXPECT_EQ(r, RewardItem(eRewardItemType::eRTT_Item, r.id, 1, 0));
      rewards.push_back(r.id);
    }
    EXPECT_EQ(rewards, c.rewards) << c.cell;
  }
  EXPECT_EQ(LoadFight("3001,50,7;3002,20,0")->SweepReward.sweepRwdInfoPtrList[0].mustNumber, 7u);
  EXPECT_EQ(LoadFight("1,2,3;4,5,6")->ShowOrder, -1);
  // The first entry has two numbers instead of three. The error reaches the caller of Init as
  // ConfigLoadError.
  EXPECT_THROW(LoadFight("3001,50;3002,20,0"), ConfigLoadError);
}

TEST(NpcPetTest, FightInfoColumnsAreOptionalButNotEmpty) {
  auto source = InstallMemorySource();
  source->Put("scene/npcpet", Tsv({"ID", "NpcId", "Difficulty", "PetId", "Level", "Ability", "IncreaseAtk"},
                                    {{"1", "7", "2", "25", "9", "", "30"}}));
  NpcPetConfigMgr::Instance().Init();
  const NpcPetFightInfoConfig& info = NpcPetConfigMgr::Instance().GetConfig(1)->NpcPetFightInfoCfg;
  EXPECT_EQ(info.petId, 25u);
  EXPECT_EQ(info.Level, 9u);
  EXPECT_EQ(info.Intimacy, 0u);
  EXPECT_EQ(info.Ability, std::vector<int32_t>());  // present and empty
  EXPECT_EQ(info.SkillId, std::nullopt);            // missing
  const NpcPetAddValueConfig& add = info.PetAddValueCfg;
  EXPECT_EQ(add.IncreaseAtk, 30u);
  EXPECT_EQ(add.IncreaseHP + add.IncreaseDef + add.IncreaseSpAtk + add.IncreaseSpDef + add.IncreaseSpd, 0u);

  // Intimacy is now present but empty, which fails the load, whereas its absence in the first
  // table gave 0.
  source->Put("scene/npcpet", Tsv({"ID", "NpcId", "Difficulty", "Intimacy", "End"}, {{"1", "7", "2", "", "x"}}));
  EXPECT_THROW(NpcPetConfigMgr::Instance().Init(), ConfigLoadError);
}

// First pet 7 with id 10000 gives 7 + 10000 - 9994 = 13, and 13 % 9 = 4. Ids 25 and 9999 lie below
// 10000 and come back unchanged, whatever the first pet. First pet 10 is no starter, so its slot
// is 10 and the sum of 18 leaves 0.
TEST(NpcPetTest, RelativePetIdsFollowTheFirstPet) {
  const struct {
    uint32_t firstPet;
    uint32_t petId;
    uint32_t shown;
  } cases[] = {{4, 10000, 1}, {4, 10002, 3}, {1, 10000, 7}, {1, 10002, 9},
               {7, 10000, 4}, {7, 25, 25},   {10, 10002, 0}, {0, 9999, 9999},
               // The starters stand at their slots: 101 at 1, 104 at 4, 107 at 7.
               {101, 10000, 7}, {104, 10000, 1}, {104, 10002, 3}, {107, 10000, 4}};
  for (const auto& c : cases) {
    FirstPetCfgIdQuery::Instance().Set([&] { return c.firstPet; });
    NpcPetFightInfoConfig info;
    info.petId = c.petId;
    EXPECT_EQ(info.GetPetId(), c.shown) << c.firstPet << " " << c.petId;
  }
}

}  // namespace
