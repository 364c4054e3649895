/*
 * Tests the charge screen from end to end: config tables are filled from tab-separated text,
 * server messages are fed in through Receive, and the results are read from the scene's labels,
 * sprites and active flags. VipBuyUITest sets up the managers, tables and hint hook that the tests
 * share; VipBoxTest adds the reward screen and boxes that hold diamonds. A test normally calls
 * Open, sends a push or clicks by path, then checks the objects under kRoot. Purchases are
 * followed only as far as the charge row that the pay window holds.
 */
#include "store/ui/vip_buy_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/charge_config.h"
#include "config/tables/text_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_ui_test_support.h"
#include "mainui/reward/reward_ui.h"
#include "proto/charge.pb.h"
#include "store/card/month_card_mgr.h"
#include "store/manager/charge_mgr.h"
#include "store/ui/official_pay_ui.h"
#include "store/ui/store_card_info_ui_module.h"
#include "store/ui/store_charge_info_ui_module.h"
#include "store/ui/store_month_card_item_widget.h"
#include "store/vip/vip_buy_ui_tool.h"
#include "store/vip/vip_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"

namespace {

// Put before every path given to Find, Text and Shown; calls to UIDriver::Click have to add it
// themselves.
constexpr const char* kRoot = "UI Root/VipBuyUI/";

class VipBuyUITest : public MainUITest {
 protected:
  void SetUp() override {
    MainUITest::SetUp();
    VipMgr::Instance().Init();
    MonthCardMgr::Instance().Init();
    ChargeMgr::Instance().Init();
    // Hints are collected instead of shown, so a test can compare the exact list. The lambda holds
    // this fixture, which is why TearDown resets the hook.
    UIDialogHooks::Instance().showHint = [this](const std::string& text) { hints.push_back(text); };
    Messages(
        "MoneyFormat\t${0}\nStoreUI_InMonthCardTime\tcard running\nStoreUI_InGoodMonthCardTime\thonour card running\n"
        "StoreUI_HaveBuyForeverCard\tpermanent held\n");
    // The ids are out of order and the types mixed on purpose: the diamond tab has to pick 1, 2
    // and 5 out of 1, 3, 4, 2, 5 and sort them. Rows 100 to 102 are the ids the card widget names
    // as constants.
    ConfigUtility::FilleConfig<std::uint32_t, ChargeConfig>(
        "n\nID\tChargeType\tChargePointID\tPrice\tPrice_EN\tDiamond\tParam1\tName\tName_EN\tProductId\n"
        "1\teCIT_Diamond\t101\t0.99\t0.99\t60\t0\t60 Diamonds\t60 Diamonds\td60\n"
        "3\teCIT_Card\t201\t4.99\t4.99\t300\t1\tOld Card\tOld Card\tc1\n"
        "4\teCIT_NewGiftBag\t301\t9.99\t9.99\t0\t12\tPack\tPack\tg12\n"
        "2\teCIT_Diamond\t102\t4.99\t4.99\t300\t0\t300 Diamonds\t300 Diamonds\td300\n"
        "5\teCIT_Diamond\t103\t99.99\t99.99\t6480\t0\t6480 Diamonds\t6480 Diamonds\td6480\n"
        "100\teCIT_Card\t202\t4.99\t4.99\t300\t1\tMonth Card\tMonth Card\tc100\n"
        "101\teCIT_Card\t203\t29.99\t29.99\t980\t0\tPermanent\tPermanent\tc101\n"
        "102\teCIT_Card\t204\t14.99\t14.99\t980\t2\tHonour\tHonour\tc102\n",
        ChargeConfigMgr::Instance().config, "charge");
    MonthCards(300);
    // The permanent card takes its amounts from these constants, not from a month card row; the
    // 150 is what its daily label is expected to show.
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>(
        "n\nID\tValue\tNote\nForeverCard_BuyGetDiamond\t980\t-\nForeverCard_GetDiamond\t150\t-\n", ConstValueConfigMgr::Instance().config,
        "ConstValue");
    // Level 2 is the last row, so at level 2 the screen finds no next cost. The boxes are empty
    // here because boxDiamonds is left at 0.
    ConfigUtility::FilleConfig<std::uint32_t, VipConfig>(VipRows({{0, "0"}, {1, "0.99"}, {2, "14.99"}}), VipConfigMgr::Instance().config, "Vip");
    ui = VipBuyUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  void TearDown() override {
    UIDialogHooks::Instance().showHint = nullptr;
    // The tables are singletons that outlive the test, so they are emptied for the next one. The
    // unary plus turns each lambda into a plain function pointer; without it every lambda has its
    // own type and the braced list would not compile.
    for (auto* clear : {+[] { ChargeConfigMgr::Instance().config.Clear(); }, +[] { MonthCardConfigMgr::Instance().config.Clear(); },
                        +[] { ConstValueConfigMgr::Instance().config.Clear(); }, +[] { VipConfigMgr::Instance().config.Clear(); },
                        +[] { MessageConfigMgr::Instance().config.Clear(); }}) {
      clear();
    }
    // Released in the reverse order of Init, and before the base fixture tears down what they
    // registered with.
    ChargeMgr::Instance().Release();
    MonthCardMgr::Instance().Release();
    VipMgr::Instance().Release();
    MainUITest::TearDown();
  }
  // Month card 1 gives the diamonds on purchase and three rewards, listed out of the shown order.
  static void MonthCards(std::uint32_t buyGetDiamond) {
    // Emptied first because the digits test calls this again for each number, and each call must
    // leave only its own two rows.
    MonthCardConfigMgr::Instance().config.Clear();
    ConfigUtility::FilleConfig<std::uint32_t, MonthCardConfig>(
        "n\nCardType\tBuyGetDiamond\tGetDiamond\tGetGold\tGetPower\tItemId\tItemNumber\n1\t" + std::to_string(buyGetDiamond) +
            "\t100\t50\t7\t1001\t2\n2\t980\t120\t0\t0\t0\t0\n",
        MonthCardConfigMgr::Instance().config, "MonthCard");
  }
  // Every column of the shipped VIP table, each allowance 1, with the levels and costs given; each
  // level's box holds that many diamonds a level.
  static std::string VipRows(std::initializer_list<std::pair<std::uint32_t, const char*>> levels, std::uint32_t boxDiamonds = 0) {
    // The first four columns must stay in this order, as the loop below writes their cells by
    // position. Level 2 at cost "14.99" with 100 box diamonds becomes 2, 200, 14.99, 14.99 and
    // then thirteen cells of 1, one for each remaining column.
    const std::vector<std::string> columns{"VIPType",         "GetDiamond",       "CostRMB",     "CostRMB_EN",       "BuyPowerCnt",
                                           "BuyGoldCnt",      "PowerUpLimit",     "ResetEliteNpcCnt", "BuyArenaCnt", "FreeRefreshStore",
                                           "DetectiveCnt",    "SnatchCnt",        "AttrConquestCnt",  "TownPatrol",  "HuntingQuickCnt",
                                           "HuntingCnt",      "ExpeditionBuyBoxCnt"};
    std::string text = "n\n";
    for (std::size_t i = 0; i < columns.size(); ++i) text += (i == 0 ? "" : "\t") + columns[i];
    for (const auto& [level, cost] : levels) {
      text += "\n" + std::to_string(level) + "\t" + std::to_string(level * boxDiamonds) + "\t" + cost + "\t" + cost;
      for (std::size_t i = 4; i < columns.size(); ++i) text += "\t1";
    }
    return text + "\n";
  }
  static void Cards(std::uint32_t month1, std::uint32_t month2, bool forever) {
    // Sends the state of all three cards in one push. The month arguments are days left for card
    // types 1 and 2, and 0 means the card is not running. The two daily-claim flags stay false, so
    // only the days and the permanent card differ between cases.
    pb::MsgMonthCardInfoSync sync;
    for (const auto& [type, days] : {std::pair{1u, month1}, std::pair{2u, month2}}) {
      auto* c = sync.add_monthdiamond();
      c->set_type(type);
      c->set_leftday(days);
      c->set_istodaygetmonthdiamond(false);
    }
    sync.set_havebuyforevercard(forever);
    sync.set_istodaygetforeverdiamond(false);
    Receive(MSG_MONTHCARD_INFO_SYNC, sync);
  }
  void Open() {
    // Opens through the tool, as the game does, so its choice of the built-in screen is tested
    // too. The frames let the opening finish before visibility is checked.
    VipBuyUITool::ShowCharge();
    clock.StepFrames(5);
    ASSERT_TRUE(ui->IsVisible());
  }
  static engine::GameObject* Find(const std::string& path) { return engine::UIDriver::Find(std::string(kRoot) + path); }
  static std::string Text(const std::string& path) {
    engine::GameObject* go = Find(path);
    engine::UILabel* label = go != nullptr ? go->GetComponent<engine::UILabel>() : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* go = Find(path);
    // Reads the whole parent chain, so a label that is on inside a hidden container counts as
    // hidden. A path that does not exist also gives false.
    return go != nullptr && go->activeInHierarchy();
  }

  VipBuyUI* ui = nullptr;
  std::vector<std::string> hints;
};

TEST_F(VipBuyUITest, WithoutAScriptScreenTheBuiltInOneShowsTheVipStateAndFollowsItsPushes) {
  Open();
  EXPECT_EQ(Text("VipContainer/VipLevelLabel"), "0");
  // No push has arrived, so the level is 0 and the next cost is that of row 1.
  EXPECT_EQ(Text("VipContainer/NextCostLabel"), "0.99");
  EXPECT_FALSE(Shown("VipContainer/BoxButton")) << "no level reached, no box";
  EXPECT_EQ(ui->GetTab(), VipBuyUI::kChargeTab);
  EXPECT_TRUE(Shown("ChargeInfoContainer"));
  EXPECT_FALSE(Shown("CardInfoContainer"));

  pb::MsgVipInfoSync vip;
  vip.set_viptype(2);
  vip.set_totalpaynumber(15.98f);
  // Only box 2 is claimed, so the search from level 1 stops at once at 1, although the level held
  // is 2.
  vip.add_getvipboxrwd(2);
  Receive(MSG_VIP_INFO_SYNC, vip);
  EXPECT_EQ(Text("VipContainer/VipLevelLabel"), "2");
  EXPECT_EQ(Text("VipContainer/PayTotalLabel"), "15.98");
  // Level 2 + 1 = 3 has no row, so the label is hidden instead of keeping the old 0.99.
  EXPECT_FALSE(Shown("VipContainer/NextCostLabel")) << "the top level has no next one";
  ASSERT_TRUE(Shown("VipContainer/BoxButton"));
  EXPECT_EQ(Text("VipContainer/BoxButton/LevelLabel"), "1") << "the lowest level whose box is not claimed";

  ASSERT_TRUE(engine::UIDriver::Click(std::string(kRoot) + "TabContainer/TabButton2"));
  EXPECT_EQ(ui->GetTab(), VipBuyUI::kCardTab);
  EXPECT_FALSE(Shown("ChargeInfoContainer"));
  EXPECT_TRUE(Shown("CardInfoContainer"));
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kRoot) + "BackButton"));
  clock.StepFrames(5);
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(VipBuyUITest, TheDiamondTabListsDiamondRowsOnlyByIdWithTheBonusUntilARowIsBought) {
  pb::MsgChargeUserInfoSync sync;
  auto* bought = sync.add_chargeinfo();
  // Row 2 is marked as bought before the screen opens, so the first drawing must already leave out
  // its bonus. Rows 1 and 5 have no purchase and keep theirs.
  bought->set_chargeid(2);
  bought->set_chargenumber(1);
  sync.set_chargecurrencynumber(499);
  sync.set_todaytotalcostcurrencynumber(0);
  sync.set_todaybuydiamondcostcurrencynumber(0);
  Receive(MSG_CHARGE_USER_CHARGE_INFO_SYNC, sync);
  Open();
  clock.StepFrames(2);
  engine::GameObject* grid = Find("ChargeInfoContainer/ScrollView/Grid");
  ASSERT_NE(grid, nullptr);
  std::vector<std::string> names;
  for (engine::GameObject* item : Clones(grid, "ChargeItem")) {
    // Inactive clones are skipped, since only the shown items count. Each item is named after its
    // charge id, which is also how the paths below reach it.
    if (item->activeSelf()) names.push_back(item->name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "5"})) << "cards and gift bags are not listed";
  struct Row {
    const char* id;
    const char* title;
    bool bonus;
    const char* diamonds;
    const char* price;
  };
  for (const Row& r : {Row{"1", "60 Diamonds", true, "60", "0.99"}, Row{"2", "300 Diamonds", false, "300", "4.99"},
                       Row{"5", "6480 Diamonds", true, "6480", "99.99"}}) {
    SCOPED_TRACE(r.id);
    const std::string item = std::string("ChargeInfoContainer/ScrollView/Grid/") + r.id + "/";
    EXPECT_EQ(Text(item + "TitleLabel"), r.title);
    EXPECT_EQ(Shown(item + "FirstChargeContainer"), r.bonus);
    // The bonus equals the package's own diamonds, so the same expected text serves both labels.
    if (r.bonus) { EXPECT_EQ(Text(item + "FirstChargeContainer/FistGetDiamondLabel"), r.diamonds); }
    EXPECT_EQ(Text(item + "GetDimondContainer/GetDiamondLabel"), r.diamonds);
    EXPECT_EQ(Text(item + "BuyButton/NumberLabel"), r.price);
    EXPECT_FALSE(Shown(item + "AncientContainer/AncientGoldLabel"));
  }
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kRoot) + "ChargeInfoContainer/ScrollView/Grid/5/BuyButton"));
  ASSERT_NE(OfficialPayUI::Instance()->GetChargeCfg(), nullptr);
  EXPECT_EQ(OfficialPayUI::Instance()->GetChargeCfg()->ID, 5u) << "the package's purchase goes to the pay window";
}

TEST_F(VipBuyUITest, TheBigDigitsCapAtFourAndMoveLeftByTheListedOffsets) {
  struct Case {
    std::uint32_t number;
    float offset;
    std::vector<std::string> sprites;  // "-" for a hidden sprite
  };
  Open();
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kRoot) + "TabContainer/TabButton2"));
  // A sprite's number is its digit plus one, in two places: 0 is "01" and 9 is "10". So 300 gives
  // "04", "01", "01" with the first sprite hidden, and 12345 is capped at 9999 and gives four
  // times "10". The fewer the digits, the larger the offset: 0 for four, 18 for three, 46 for two
  // and 74 for one.
  for (const Case& c : {Case{12345, 0.0f, {"10", "10", "10", "10"}}, Case{5, 74.0f, {"-", "-", "-", "06"}},
                        Case{46, 46.0f, {"-", "-", "05", "07"}}, Case{300, 18.0f, {"-", "04", "01", "01"}},
                        Case{1024, 0.0f, {"02", "01", "03", "05"}}}) {
    SCOPED_TRACE(c.number);
    MonthCards(c.number);
    ASSERT_NE(ui->GetCardInfoModule(), nullptr);
    engine::GameObject* container = Find("CardInfoContainer/MonthCardWidget/PayGetNumberContainer");
    ASSERT_NE(container, nullptr);
    const float x0 = -40.0f;  // the template's place
    // Changing the table sends no push, so the module has to be told to draw the new number.
    ui->GetCardInfoModule()->Refresh();
    // The cases share one container, so this also shows that the offset starts from the default
    // place and does not add up. After 5 the container is at -114; 46 must then put it at -86, not
    // at -160.
    EXPECT_FLOAT_EQ(container->transform()->localPosition().x, x0 - c.offset);
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* go = EngineExtends::FindChildWithPath(container, "TotalGetNumberSprite" + std::to_string(i + 1));
      ASSERT_NE(go, nullptr);
      if (c.sprites[static_cast<std::size_t>(i)] == "-") {
        EXPECT_FALSE(go->activeSelf()) << i;
      } else {
        EXPECT_TRUE(go->activeSelf()) << i;
        EXPECT_EQ(go->GetComponent<engine::UISprite>()->spriteName, "DiamondCard_Text_" + c.sprites[static_cast<std::size_t>(i)]) << i;
      }
    }
  }
}

TEST_F(VipBuyUITest, TheCardsShowRewardsInOrderAndTheirBuyStateAndAHeldCardIsRefusedWithItsHint) {
  Open();
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kRoot) + "TabContainer/TabButton2"));
  const std::string month = "CardInfoContainer/MonthCardWidget/";
  const std::string forever = "CardInfoContainer/ForeverCardWidget/";
  EXPECT_EQ(Text(month + "DayGetNumberLabel"), "100");
  EXPECT_EQ(Text(month + "BuyButton/NumberLabel"), "$4.99");
  EXPECT_EQ(Text(forever + "DayGetNumberLabel"), "150");
  EXPECT_FALSE(Shown(forever + "TotalGetNumberLabel"));
  EXPECT_FALSE(Shown(forever + "RemainingTimeLabel"));
  // Diamonds, power, gold, then the item; the fourth slot has nothing to show.
  std::vector<eRewardItemType> order;
  auto* widget = ui->GetCardInfoModule()->GetMonthCardWidget();
  ASSERT_NE(widget, nullptr);
  // The row's own reward list is copied and sorted here, so the expected order does not depend on
  // how the table builds the list.
  std::vector<RewardItem> rewards = MonthCardConfigMgr::Instance().GetConfig(1)->rwdCfgMgr.GetRewardItemList();
  StoreMonthCardItemWidget::SortRewards(rewards);
  for (const RewardItem& r : rewards) order.push_back(r.rwdType);
  EXPECT_EQ(order, (std::vector<eRewardItemType>{eRewardItemType::eRTT_Diamond, eRewardItemType::eRTT_Power, eRewardItemType::eRTT_Gold,
                                                 eRewardItemType::eRTT_Item}));
  // The month card has none of these rarer types, so a list made by hand checks that the unknown
  // type sorts after experience and before fatigue.
  std::vector<RewardItem> mixed{RewardItem(eRewardItemType::eRTT_Fatigue, 0, 1, 0), RewardItem(eRewardItemType::eRTT_Unknown, 0, 1, 0),
                                RewardItem(eRewardItemType::eRTT_Exp, 0, 1, 0), RewardItem(eRewardItemType::eRTT_Gold, 0, 1, 0)};
  StoreMonthCardItemWidget::SortRewards(mixed);
  order.clear();
  for (const RewardItem& r : mixed) order.push_back(r.rwdType);
  EXPECT_EQ(order, (std::vector<eRewardItemType>{eRewardItemType::eRTT_Gold, eRewardItemType::eRTT_Exp, eRewardItemType::eRTT_Unknown,
                                                 eRewardItemType::eRTT_Fatigue}));

  // The honour card is not on this tab; its widget is the activity window's, made here on a copy.
  StoreMonthCardItemWidget honour(Find("CardInfoContainer/MonthCardWidget"));
  struct Case {
    std::uint32_t month1, month2;
    bool forever;
    std::uint32_t charge;
    bool canBuy;
    const char* hint;  // null: the purchase goes to the pay window
  };
  // The cases show that each card is blocked only by itself: with 5 days left on card 2, charge
  // 102 is refused but charge 100 can still be bought. The permanent card is refused because it is
  // held, whatever days the others have.
  for (const Case& c : {Case{0, 0, false, 100, true, nullptr}, Case{0, 0, false, 101, true, nullptr}, Case{0, 0, false, 102, true, nullptr},
                        Case{12, 0, false, 100, false, "card running"}, Case{0, 5, false, 102, false, "honour card running"},
                        Case{0, 5, false, 100, true, nullptr}, Case{3, 3, true, 101, false, "permanent held"}}) {
    SCOPED_TRACE(c.charge);
    Cards(c.month1, c.month2, c.forever);
    StoreMonthCardItemWidget* w = c.charge == 100 ? widget : c.charge == 101 ? ui->GetCardInfoModule()->GetForeverCardWidget() : &honour;
    // The honour widget draws on the month card's objects, so it must draw after the push and
    // before the checks. The other two widgets get no Refresh call here: the push alone has to
    // update them.
    if (c.charge == 102) honour.Refresh(102);
    const std::string path = c.charge == 101 ? forever : month;
    EXPECT_EQ(Shown(path + "BuyButton"), c.canBuy);
    EXPECT_EQ(Shown(path + "BuyStateSprite"), !c.canBuy);
    hints.clear();
    // The pay window keeps the row of the last purchase, so a refusal is checked by the pointer
    // staying the same, not by it being null.
    const ChargeConfig* before = OfficialPayUI::Instance()->GetChargeCfg();
    w->OnBuyClicked();
    if (c.hint != nullptr) {
      EXPECT_EQ(hints, std::vector<std::string>{c.hint});
      EXPECT_EQ(OfficialPayUI::Instance()->GetChargeCfg(), before) << "no purchase starts";
    } else {
      EXPECT_TRUE(hints.empty());
      ASSERT_NE(OfficialPayUI::Instance()->GetChargeCfg(), nullptr);
      EXPECT_EQ(OfficialPayUI::Instance()->GetChargeCfg()->ID, c.charge);
    }
  }
}

class VipBoxTest : public VipBuyUITest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<RewardUI>();
    VipBuyUITest::SetUp();
    // The base fixture's rows have empty boxes. They are replaced so that each level has its own
    // amount, 100 for level 1 and 200 for level 2, and a mix-up of levels would show in the
    // number.
    VipConfigMgr::Instance().config.Clear();
    ConfigUtility::FilleConfig<std::uint32_t, VipConfig>(VipRows({{0, "0"}, {1, "0.99"}, {2, "14.99"}}, 100), VipConfigMgr::Instance().config,
                                                         "Vip");
  }
  static void ClaimAnswer(std::uint32_t level) {
    pb::MsgVipGetBoxRwdRes res;
    res.set_viptype(level);
    Receive(MSG_VIP_GETBOXRWD_RES, res);
  }
};

// The box answer shows that level's rewards at once, over the screen; an answer that comes once the
// screen has closed shows nothing.
TEST_F(VipBoxTest, AClaimedBoxShowsItsLevelsRewardsWhileTheScreenIsOpen) {
  Open();
  pb::MsgVipInfoSync vip;
  vip.set_viptype(2);
  Receive(MSG_VIP_INFO_SYNC, vip);
  ASSERT_TRUE(Shown("VipContainer/BoxButton"));
  // The player holds level 2 while the answer names level 1, so 100 diamonds are expected; 200
  // would mean the held level was used.
  ClaimAnswer(1);
  clock.StepFrames(2);
  RewardUI* rewards = RewardUI::Instance();
  ASSERT_NE(rewards, nullptr);
  EXPECT_TRUE(rewards->IsVisible());
  ASSERT_EQ(rewards->GetRwdItemList().size(), 1u);
  EXPECT_EQ(rewards->GetRwdItemList()[0].rwdType, eRewardItemType::eRTT_Diamond);
  EXPECT_EQ(rewards->GetRwdItemList()[0].number, 100u) << "level 1's box, not the level held";
  // Closed here so that the last check can only see a reward screen opened by the second answer.
  rewards->SetVisible(false, false);

  ASSERT_TRUE(engine::UIDriver::Click(std::string(kRoot) + "BackButton"));
  clock.StepFrames(5);
  ASSERT_FALSE(ui->IsVisible());
  // Level 2 has a row and rewards, so the only thing that keeps the reward screen shut is that
  // closing removed the handler.
  ClaimAnswer(2);
  clock.StepFrames(2);
  EXPECT_FALSE(rewards->IsVisible());
}

}  // namespace
