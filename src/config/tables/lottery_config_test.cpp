/*
 * Checks the partner reward parts against small in-memory tables and the lottery loaders against
 * the tables in the source tree. PartnerRow owns both parts, and LoadPartners builds a one-row
 * table around it, so a case needs only a column name and a cell. The last test goes through the
 * manager singletons instead and depends on real content.
 */
#include "config/tables/lottery_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"
#include "tests/support/source_tree.h"

namespace {

// A row owning both partner parts, as the quest and level reward rows do.
class PartnerRow : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override {
    ConfigBase::LoadByLine(_value);
    // Both parts look their column up through this row, so the base must have taken the line
    // before they load.
    item.Load(this);
    pet.Load(this);
  }
  MirasoItemConfig item;
  MirasoPetConfig pet;
};

// The row always has ID 1, which is why the tests look up Find(1). Both arguments may contain tabs
// to add further columns, as the empty-cell case below does.
ConfigTable<uint32_t, PartnerRow> LoadPartners(const std::string& header, const std::string& cell) {
  ConfigTable<uint32_t, PartnerRow> table;
  ConfigUtility::FilleConfig<uint32_t, PartnerRow>("p\nID\t" + header + "\n1\t" + cell + "\n", table, "partner");
  return table;
}

TEST(LotteryConfigTest, PartnerItemPerFirstPet) {
  const struct {
    std::string cell;
    uint32_t firstPet;
    std::optional<RewardItem> reward;
  } cases[] = {
      // The slot is the first pet's place among the starters 101, 104 and 107.
      {"501,2;502,3;503,1", 101, RewardItem(eRewardItemType::eRTT_Item, 501, 2, 0)},
      {"501,2;502,3;503,1", 104, RewardItem(eRewardItemType::eRTT_Item, 502, 3, 0)},
      {"501,2;502,3;503,1", 107, RewardItem(eRewardItemType::eRTT_Item, 503, 1, 0)},
      {"501,2;502,3;503,1", 102, std::nullopt},                                   // not a starter
      {"501,2;502,3;503,1", 1, std::nullopt},                                     // a form of a starter, not one
      {"501,2;502,3;503,1", 0, std::nullopt},                                     // no first pet yet
      {"501,2;502,3;", 107, std::nullopt},                                        // position 2 is beyond the list
      {"501,2", 101, std::nullopt},                                               // a single pair is ignored
      {"501,2,9;502,3", 104, RewardItem(eRewardItemType::eRTT_Item, 502, 3, 0)},  // extra numbers ignored
  };
  for (const auto& c : cases) {
    const auto table = LoadPartners("MirasoItem", c.cell);
    EXPECT_EQ(table.Find(1)->get()->item.GetRewardItem(c.firstPet), c.reward) << c.cell << " / " << c.firstPet;
  }
  // Without the "MirasoItem" column the part stays empty and the load still succeeds.
  EXPECT_TRUE(LoadPartners("Other", "x").Find(1)->get()->item.mirasoItemInfoList.empty());
  // The second pair has only one number, which fails the whole load rather than dropping that
  // pair.
  EXPECT_THROW(LoadPartners("MirasoItem", "501,2;502"), ConfigLoadError);
}

// The cases cover a plain list, a leading 0 that empties the list, and a trailing separator that
// adds no fourth pet.
TEST(LotteryConfigTest, PartnerPetPerFirstPet) {
  const struct {
    std::string cell;
    std::vector<uint32_t> pets;
  } cases[] = {{"15;25;30", {15, 25, 30}}, {"0;25;30", {}}, {"15;25;30;", {15, 25, 30}}};
  for (const auto& c : cases) EXPECT_EQ(LoadPartners("MirasoPet", c.cell).Find(1)->get()->pet.petIdList, c.pets);
  const auto table = LoadPartners("MirasoPet", "15;25;30");
  EXPECT_EQ(table.Find(1)->get()->pet.GetRewardItem(101), RewardItem(eRewardItemType::eRTT_Pet, 15, 1, 0));
  // 107 has place 2 among the starters and so gets the third pet, 30, with a count of 1.
  EXPECT_EQ(table.Find(1)->get()->pet.GetRewardItem(107), RewardItem(eRewardItemType::eRTT_Pet, 30, 1, 0));
  EXPECT_EQ(table.Find(1)->get()->pet.GetRewardItem(7), std::nullopt);
  EXPECT_THROW(LoadPartners("MirasoPet\tEnd", "\tx"), ConfigLoadError);  // an empty cell in an existing column
}

TEST(LotteryConfigTest, ShippedLotteryTables) {
  // The source must be set before the Init calls, which read their tables through it.
  ConfigUtility::SetTextSource(std::make_shared<DirConfigTextSource>(testsupport::SourcePath("content/tables")));
  LotteryLineRewardConfigMgr::Instance().Init("LotteryLineReward");
  LotteryEggCategoryConfigMgr::Instance().Init("LotteryEggCategory");
  const LotteryLineRewardConfig* items = LotteryLineRewardConfigMgr::Instance().GetConfig(3);
  ASSERT_NE(items, nullptr);
  // These expectations mirror row 3 of the real table, so changing that row's weight or rewards
  // means changing them too.
  EXPECT_EQ(items->Weight, 150u);
  EXPECT_EQ(items->rwdCfgMgr.GetRewardItemList(),
            (std::vector<RewardItem>{RewardItem(eRewardItemType::eRTT_Item, 1001, 5, 0),
                                     RewardItem(eRewardItemType::eRTT_Item, 2001, 5, 0)}));
  const LotteryEggCategoryConfig* first = LotteryEggCategoryConfigMgr::Instance().GetConfig(1);
  ASSERT_NE(first, nullptr);
  // Weights belong to categories by position, so the two lists must have equal length.
  EXPECT_EQ(first->Category.size(), first->CategoryWeight.size());
}

}  // namespace
