/*
 * Feeds small tab-separated tables through an in-memory text source to the charge, reward, VIP,
 * gold purchase and month card managers and checks what their lookups answer. The text has to be
 * put under a table's name before that manager's Init, because Init is what reads it. The managers
 * are reached through Instance() and the maxima are class-wide, so both outlive a single test and
 * the expected values have to allow for that. The last test leaves the memory source and reads the
 * shipped tables instead.
 */
#include "config/tables/charge_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"
#include "core/services/language_mgr.h"
#include "tests/support/source_tree.h"

namespace {

// Holds the memory source and builds charge tables for the tests, so a case only states the three
// columns it cares about.
class ChargeConfigTest : public ::testing::Test {
 protected:
  // Charge rows of (type, price, diamonds); ids count from 1 in the given order.
  void PutCharges(const std::vector<std::tuple<std::string, std::string, uint32_t>>& rows) {
    // One line stands ahead of the column names, and rows start on the third line. With no rows
    // given, the text is still a valid table with a header and nothing under it.
    std::string text = "c\nID\tChargeType\tChargePointID\tPrice\tDiamond\tParam1\tName\tProductId_GooglePlay\n";
    uint32_t id = 1;
    for (const auto& [type, price, diamonds] : rows) {
      // Param1 and the product id are both made from the row id, so a test can foretell them: the
      // second row carries Param1 2 and gp.2.
      text += std::to_string(id) + "\t" + type + "\t100\t" + price + "\t" + std::to_string(diamonds) + "\t" +
              std::to_string(id) + "\tName\tgp." + std::to_string(id) + "\n";
      ++id;
    }
    // Put comes first, since Init loads whatever text the source holds at that moment. Repeated
    // calls in one test go to the same manager, so each load has to replace the rows of the one
    // before.
    source->Put("charge", text);
    ChargeConfigMgr::Instance().Init();
  }

  // Runs as the fixture is constructed, and gtest constructs a new one for each test, so the
  // memory source is in place before a body starts, even after a test that switched to another
  // source.
  std::shared_ptr<MemoryConfigTextSource> source = InstallMemorySource();
};

// The match allows for a difference of up to a cent: 6.005 is half a cent from 6.0 and is found,
// while 6.01 as a float is about 6.0100002, which puts the difference just above 0.01. A price
// without a match gives 0 diamonds, as does an empty table.
TEST_F(ChargeConfigTest, DiamondsByPriceMatchToTheCent) {
  const struct {
    std::vector<std::tuple<std::string, std::string, uint32_t>> rows;
    float price;
    uint32_t diamonds;
  } cases[] = {
      {{{"eCIT_Diamond", "6.0", 60}}, 6.0f, 60},
      {{{"eCIT_Diamond", "6.005", 61}}, 6.0f, 61},
      {{{"eCIT_Diamond", "6.01", 62}}, 6.0f, 0},  // in single precision just over a cent away
      {{{"eCIT_Diamond", "6.02", 63}}, 6.0f, 0},
      {{{"eCIT_Card", "6.0", 300}, {"eCIT_Diamond", "6.0", 60}}, 6.0f, 60},      // only diamond items count
      {{{"eCIT_Diamond", "30", 300}, {"eCIT_Diamond", "30", 330}}, 30.0f, 300},  // the earlier row wins
      {{}, 6.0f, 0},
  };
  for (const auto& c : cases) {
    PutCharges(c.rows);
    // The failure message names the case by its first price; the empty check is needed because
    // front() on an empty vector is undefined.
    EXPECT_EQ(ChargeConfigMgr::Instance().GetDiamondByPrice(c.price), c.diamonds)
        << (c.rows.empty() ? "empty" : std::get<1>(c.rows.front()));
  }
}

TEST_F(ChargeConfigTest, LookupsByGiftTabAndPet) {
  PutCharges({{"eCIT_Diamond", "6", 60}, {"eCIT_NewGiftBag", "68", 0}, {"9", "98", 0}});
  const ChargeConfigMgr& charge = ChargeConfigMgr::Instance();
  // ASSERT stops the test here on null, since the next line dereferences the result.
  ASSERT_NE(charge.GetConfigByDailyGiftRwdCfgId(2), nullptr);
  EXPECT_EQ(charge.GetConfigByDailyGiftRwdCfgId(2)->ID, 2u);
  EXPECT_EQ(charge.GetConfigByDailyGiftRwdCfgId(3)->ID, 3u);   // the type written as its number
  EXPECT_EQ(charge.GetConfigByDailyGiftRwdCfgId(1), nullptr);  // a diamond item, not a gift bag
  EXPECT_EQ(charge.GetConfig(1)->ProductId, "gp.1");

  // Tab and ID differ in the second row on purpose: asking for tab 3 must give ID 2, and asking
  // for tab 2 must give null although a row with ID 2 exists.
  source->Put("reward/firstchargereward",
              "f\nID\tTab\tTotalChargeNumber\tPetItem\tItemId\tItemNumber\n1\t1\t6\t7001\t1001\t1\n2\t3\t98\t0\t\t5\n");
  FirstChargeRewardConfigMgr::Instance().Init();
  EXPECT_EQ(FirstChargeRewardConfigMgr::Instance().GetConfigByTab(3)->ID, 2u);
  EXPECT_EQ(FirstChargeRewardConfigMgr::Instance().GetConfigByTab(2), nullptr);

  source->Put("reward/payreward/paypetexchangecurrency",
              "p\nID\tPetId\tAncientSilver\tAncientGold\n1\t150\t100\t5\n2\t151\t200\t10\n");
  PayPetExchangeCurrencyConfigMgr::Instance().Init();
  EXPECT_EQ(PayPetExchangeCurrencyConfigMgr::Instance().GetConfigByPetId(151)->AncientGold, 10u);
  EXPECT_EQ(PayPetExchangeCurrencyConfigMgr::Instance().GetConfigByPetId(152), nullptr);
}

TEST_F(ChargeConfigTest, ProductIdColumnFollowsThePlatform) {
  const struct {
    bool android, ios;
    std::string_view column;
  } cases[] = {{true, false, "ProductId_GooglePlay"}, {false, true, "ProductId_AppStore"}, {false, false, "ProductId"}};
  // The platform flags are parameters, so one build can check all three column choices.
  for (const auto& c : cases) EXPECT_EQ(ChargeConfig::ProductIdColumn(c.android, c.ios), c.column);

  // This build answers Android: a row with only the plain column has no product id.
  source->Put("charge",
              "c\nID\tChargeType\tChargePointID\tPrice\tDiamond\tParam1\tName\tProductId\n"
              "1\teCIT_Diamond\t101\t6\t60\t0\tName\tplain\n");
  ChargeConfigMgr::Instance().Init();
  // A missing column leaves the optional without a value, which is not the same as an empty
  // string.
  EXPECT_EQ(ChargeConfigMgr::Instance().GetConfig(1)->ProductId, std::nullopt);
}

TEST_F(ChargeConfigTest, ClassWideMaximaOnlyRise) {
  const std::string vipHeader =
      "v\nVIPType\tGetDiamond\tCostRMB\tBuyPowerCnt\tBuyGoldCnt\tPowerUpLimit\tResetEliteNpcCnt\tBuyArenaCnt\t"
      "FreeRefreshStore\tDetectiveCnt\tSnatchCnt\tAttrConquestCnt\tTownPatrol\tHuntingQuickCnt\tHuntingCnt\t"
      "ExpeditionBuyBoxCnt\n";
  auto vipRow = [](uint32_t level) {
    return std::to_string(level) + "\t10\t6\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n";
  };
  std::string vip = vipHeader;
  // The greatest level stands in the middle, so neither the first nor the last row read would give
  // the right maximum by chance.
  for (uint32_t level : {3u, 15u, 0u, 7u}) vip += vipRow(level);
  source->Put("Vip", vip);
  VipConfigMgr::Instance().Init("Vip");
  EXPECT_EQ(VipConfig::MAX_VIPTYPE(), 15u);
  // The GetDiamond column of 10 turns into a single diamond reward with the amount 10.
  EXPECT_EQ(VipConfigMgr::Instance().GetConfig(7)->rwdCfgMgr.GetRewardItemList(),
            (std::vector<RewardItem>{RewardItem(eRewardItemType::eRTT_Diamond, 0, 10, 0)}));
  source->Put("Vip", vipHeader + vipRow(2));
  VipConfigMgr::Instance().Init("Vip");
  EXPECT_EQ(VipConfig::MAX_VIPTYPE(), 15u);  // a smaller reload leaves it

  // The greater number comes first and has a fraction, so a later 6 must not replace it and
  // nothing may round it. It also tops the 98 that another test loads into the same class, so the
  // order of the tests does not matter.
  source->Put("reward/firstchargereward",
              "f\nID\tTab\tTotalChargeNumber\tPetItem\tItemId\tItemNumber\n1\t1\t98.5\t0\t0\t0\n2\t2\t6\t0\t0\t0\n");
  FirstChargeRewardConfigMgr::Instance().Init();
  EXPECT_FLOAT_EQ(FirstChargeRewardConfig::MaxTotalChargeNumber(), 98.5f);

  source->Put("goldbuy", "g\nID\tTime\tCostDiamond\tGetGold\n1\t0\t10\t100\n2\t1\t20\t120\n3\t2\t40\t150\n");
  GoldBuyConfigMgr::Instance().Init("goldbuy");
  // A count found in the table gives its own row; 5 lies past the greatest count, 2, and falls
  // back to that row, ID 3.
  const struct { uint32_t time, id; } cases[] = {{0, 1}, {1, 2}, {2, 3}, {5, 3}};
  for (const auto& c : cases) EXPECT_EQ(GoldBuyConfigTool::GetGoldConfigByTime(c.time)->ID, c.id) << c.time;

  // The maximum is already 2 from the load before, so these rows only equal it. The id must still
  // move on, from 3 to 4 and then 5, or it would name a row that is no longer loaded; row 6 with
  // count 1 leaves it alone.
  source->Put("goldbuy", "g\nID\tTime\tCostDiamond\tGetGold\n4\t2\t10\t100\n5\t2\t20\t120\n6\t1\t40\t150\n");
  GoldBuyConfigMgr::Instance().Init("goldbuy");
  EXPECT_EQ(GoldBuyConfig::MAX_TIME(), 2u);
  EXPECT_EQ(GoldBuyConfig::MAX_TIME_ID(), 5u);  // the later of two rows with the greatest count
  EXPECT_EQ(GoldBuyConfigTool::GetGoldConfigByTime(9)->ID, 5u);
}

TEST_F(ChargeConfigTest, KeysAndLanguagePrices) {
  source->Put("MonthCard", "m\nCardType\tBuyGetDiamond\tGetDiamond\n1\t300\t100\n2\t980\t120\n");
  MonthCardConfigMgr::Instance().Init("MonthCard");
  EXPECT_EQ(MonthCardConfigMgr::Instance().GetConfig(2)->BuyGetDiamond, 980u);
  // The reload has a row but not the key column, so the table must end up empty, without the two
  // cards loaded above.
  source->Put("MonthCard", "m\nID\tBuyGetDiamond\tGetDiamond\n1\t300\t100\n");
  MonthCardConfigMgr::Instance().Init("MonthCard");
  EXPECT_TRUE(MonthCardConfigMgr::Instance().config.Empty());  // no CardType column, no rows

  source->Put("reward/limitedtimecharge", "l\nId\tChargeNumber\tPetId\n4\t30\t25\n");
  LimitedTimeChargeConfigMgr::Instance().Init();
  EXPECT_EQ(LimitedTimeChargeConfigMgr::Instance().GetConfig(int32_t{4})->PetId, 25u);

  // Prices per language edition, matched to the cent in that edition's currency.
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
  // Replaces the fixture's memory source, so the Init below reads the shipped files and not text
  // put by a test.
  ConfigUtility::SetTextSource(std::make_shared<DirConfigTextSource>(testsupport::SourcePath("content/tables")));
  ChargeConfigMgr::Instance().Init();
  EXPECT_EQ(ChargeConfigMgr::Instance().GetDiamondByPrice(0.99f), 60u);
  EXPECT_EQ(ChargeConfigMgr::Instance().GetDiamondByPrice(99.99f), 6480u);
  // 6.0 is no price in this edition, so the lookup must not fall back to another edition's amount.
  EXPECT_EQ(ChargeConfigMgr::Instance().GetDiamondByPrice(6.0f), 0u);
}

}  // namespace
