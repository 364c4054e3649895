/*
 * Loads small store tables from in-memory text and checks what the managers and StylishConfigTool
 * answer from them. Each test puts tab-separated text under an asset name, runs the manager's
 * Init, then looks rows up by id, NPC or sex and slot. The managers are reached through
 * Instance(), so rows stay loaded until a later Init replaces them, and the steps inside a test
 * depend on their order.
 */
#include "config/tables/store_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"

namespace {

class StoreConfigTest : public ::testing::Test {
 protected:
  // Reduces a row list to its ids in list order, so one comparison checks both content and order.
  // A null list gives an empty vector, so checks that care about null compare the pointer itself.
  static std::vector<uint32_t> Ids(const NpcStoreConfigMgr::RowList* rows) {
    std::vector<uint32_t> ids;
    if (rows != nullptr) {
      for (const auto& row : *rows) ids.push_back(row->ID);
    }
    return ids;
  }

  // Set while the fixture is built, which gtest does anew for each test, so the source is in place
  // before the test body calls an Init.
  std::shared_ptr<MemoryConfigTextSource> source = InstallMemorySource();
};

// One line stands before the column names. Rows appended to this header must keep its column
// order.
constexpr const char* kNpcStoreHeader = "n\nID\tNpcId\tItemId\tCurrencyType\tPrice\tUnlockType\tParam1\n";

TEST_F(StoreConfigTest, NpcStoreIndexListsEachNpcsRowsAndFollowsReloads) {
  // Row 12 writes its enum cells as numbers and the other rows use names. Both forms must load, so
  // CurrencyType 2 reads as eCT_Diamond below.
  source->Put("scene/npcstore", std::string(kNpcStoreHeader) +
                                    "11\t7\t1001\teCT_Gold\t200\teSUT_None\t0\n"
                                    "12\t7\t2001\t2\t100\t0\t0\n"
                                    "13\t9\t1002\teCT_Diamond\t20\teSUT_PassGym\t1\n");
  NpcStoreConfigMgr& mgr = NpcStoreConfigMgr::Instance();
  mgr.Init();
  EXPECT_EQ(Ids(mgr.GetStoreConfigList(7)), (std::vector<uint32_t>{11, 12}));
  EXPECT_EQ(Ids(mgr.GetStoreConfigList(9)), (std::vector<uint32_t>{13}));
  EXPECT_EQ(mgr.GetStoreConfigList(8), nullptr);
  EXPECT_EQ(mgr.GetNpcStoreCfg(12)->CurrencyType, eCurrencyType::eCT_Diamond);

  // A reload lists exactly the reloaded rows: NPC 9 is gone, NPC 7 has one row left.
  source->Put("scene/npcstore", std::string(kNpcStoreHeader) + "12\t7\t2001\teCT_Gold\t100\teSUT_None\t0\n");
  // InitFinished clears the index before refilling it. Without that, NPC 7 would list 11, 12, 12
  // and NPC 9 would still list 13.
  mgr.Init();
  EXPECT_EQ(Ids(mgr.GetStoreConfigList(7)), (std::vector<uint32_t>{12}));
  EXPECT_EQ(mgr.GetStoreConfigList(9), nullptr);
  // NPC 9 must lose its key as well, not stay behind with an empty list.
  EXPECT_EQ(mgr.storeListDict().size(), 1u);

  // A bad row ends the load; the index still matches the rows read before it.
  source->Put("scene/npcstore", std::string(kNpcStoreHeader) +
                                    "21\t5\t1001\teCT_Gold\t1\teSUT_None\t0\n"
                                    "22\t5\t1001\tNoSuchCurrency\t1\teSUT_None\t0\n");
  // The exception leaves InitFrom while its Rebuild guard still has loaded set to true, so the
  // guard's destructor indexes row 21 on the way out.
  EXPECT_THROW(mgr.Init(), ConfigLoadError);
  EXPECT_EQ(Ids(mgr.GetStoreConfigList(5)), (std::vector<uint32_t>{21}));
  EXPECT_EQ(mgr.GetStoreConfigList(7), nullptr);

  // The rows that must survive here are those of the failed load above, not of the last complete
  // one.
  source->Remove("scene/npcstore");
  mgr.Init();  // missing asset: table and index stay
  EXPECT_EQ(Ids(mgr.GetStoreConfigList(5)), (std::vector<uint32_t>{21}));
}

TEST_F(StoreConfigTest, StylishToolAnswersFromTheFashionTables) {
  // Rows 201 and 202 share sex, slot and Param, so a lookup by these three has two matches to
  // choose from.
  source->Put("Stylish",
              "s\nID\tStylishType\tSexType\tParam\tName\tDesc\n"
              "201\teST_Hat\tePST_RoleMale\t1\tCap\tA\n"
              "202\teST_Hat\tePST_RoleMale\t1\tCap again\tB\n"
              "301\teST_Body\tePST_RoleFemale\t1\tDress\tC\n");
  // Goods carry only a StylishId, so their sex and slot come from the fashion row. Id 999 has no
  // such row.
  source->Put("stylishstore",
              "s\nID\tStylishId\tCostCurrencyType\tCostNumber\tIsUnlockTalkNpcId\tUnlockType\tParam1\tIsDefault\n"
              "1\t202\teCT_Diamond\t120\t0\teSUT_None\t0\t1\n"
              "2\t999\teCT_Diamond\t120\t0\teSUT_None\t0\t0\n"
              "3\t201\teCT_Stylish\t30\t0\teSUT_None\t0\t0\n");
  source->Put("scene/npchairstore",
              "h\nID\tNpcId\tSexType\tParam\tCostCurrencyType\tCostNumber\tName\tDesc\n"
              "1\t3201\tePST_RoleMale\t1\teCT_Gold\t1000\tShort\tA\n"
              "2\t3201\tePST_RoleFemale\t2\teCT_Gold\t1000\tLong\tB\n"
              "3\t3201\tePST_RoleMale\t2\teCT_Gold\t1500\tSpiky\tC\n");
  StylishConfigMgr::Instance().Init("Stylish");
  StylishStoreConfigMgr::Instance().Init("stylishstore");
  NpcHairStoreConfigMgr::Instance().Init();

  const StylishConfig* cap =
      StylishConfigTool::GetStylishCfgByTypeAndParam(ePlayerRoleType::ePST_RoleMale, eStylishType::eST_Hat, 1);
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->ID, 201u);  // the earlier of two matches
  EXPECT_EQ(StylishConfigTool::GetStylishCfgByTypeAndParam(ePlayerRoleType::ePST_RoleFemale, eStylishType::eST_Hat, 1),
            nullptr);
  EXPECT_EQ(StylishConfigTool::GetAllStylishConfig(ePlayerRoleType::ePST_RoleMale, eStylishType::eST_Hat).size(), 2u);

  std::vector<uint32_t> goods;
  for (const StylishStoreConfig* row :
       StylishConfigTool::GetAllStylishStoreConfig(ePlayerRoleType::ePST_RoleMale, eStylishType::eST_Hat)) {
    goods.push_back(row->ID);
  }
  // The order is that of the store table: goods 1 comes first although its part, 202, follows 201
  // in the fashion table.
  EXPECT_EQ(goods, (std::vector<uint32_t>{1, 3}));  // goods 2 names no fashion part

  EXPECT_EQ(StylishConfigTool::GetAllStylishHairConfig(3201, ePlayerRoleType::ePST_RoleMale).size(), 2u);
  // Style 2 is sold for both sexes, in rows 2 and 3, and the sex decides for row 3.
  EXPECT_EQ(StylishConfigTool::GetStylishHairConfigIdByParam(3201, ePlayerRoleType::ePST_RoleMale, 2), 3u);
  EXPECT_EQ(StylishConfigTool::GetStylishHairConfigIdByParam(3201, ePlayerRoleType::ePST_RoleFemale, 1), 0u);
  // NPC 4000 has no row list at all, which must give 0 just as an unmatched style does.
  EXPECT_EQ(StylishConfigTool::GetStylishHairConfigIdByParam(4000, ePlayerRoleType::ePST_RoleMale, 1), 0u);

  // The last two cases, ePST_None and a number without an enumerator, both expect the fallback of
  // 1.
  const struct {
    ePlayerRoleType sex;
    uint32_t max;
  } hair[] = {{ePlayerRoleType::ePST_RoleMale, 5},
              {ePlayerRoleType::ePST_RoleFemale, 7},
              {ePlayerRoleType::ePST_None, 1},
              {ePlayerRoleType(9), 1}};
  for (const auto& c : hair) EXPECT_EQ(StylishConfigTool::GetMaxHairCnt(c.sex), c.max);
}

TEST_F(StoreConfigTest, PointStoreGoodsRewardAndNumberOnlyStoreType) {
  const std::string header = "g\nID\tStoreType\tCostStorePoint\tItemId\tPetId\tDayBuyCnt\tUnlockConsortiaLevel\n";
  // Goods 1 names both an item and a pet, and the item must win. Goods 2 names just a pet, goods 3
  // neither.
  source->Put("commonstoreitem", header +
                                     "1\t1\t300\t420001\t25\t5\t0\n"
                                     "2\t2\t800\t0\t25\t1\t0\n"
                                     "3\t4\t500\t0\t0\t3\t2\n");
  CommonStoreItemConfigMgr::Instance().Init("commonstoreitem");
  const auto& goods = CommonStoreItemConfigMgr::Instance();
  EXPECT_EQ(goods.GetConfig(1)->GetRewardItem(), RewardItem(eRewardItemType::eRTT_Item, 420001, 1, 0));
  EXPECT_EQ(goods.GetConfig(2)->GetRewardItem(), RewardItem(eRewardItemType::eRTT_Pet, 25, 1, 0));
  EXPECT_EQ(goods.GetConfig(3)->GetRewardItem(), std::nullopt);

  // StoreType is a plain uint32_t in this table, so an enumerator name in the cell fails the load.
  source->Put("commonstoreitem", header + "1\teCSD_Arena\t300\t420001\t0\t5\t0\n");
  EXPECT_THROW(CommonStoreItemConfigMgr::Instance().Init("commonstoreitem"), ConfigLoadError);
}

}  // namespace
