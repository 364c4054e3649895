/*
 * Drives the shared store panel through the real store window, feeding it server messages and
 * checking the labels, cells, outgoing requests, hints and dialogs that result. The fixture fills
 * small config tables, replaces the guild and buy-dialog hooks with its own, and opens the window
 * last, so each test starts with a panel and known rows. A test usually selects a tab, sends value
 * or VIP syncs, then a goods answer, because the checked labels are read after that answer.
 * Numbers expected in the tests follow from the table rows in SetUp, so changing a row changes the
 * expectations.
 */
#include "store/ui/mall/store_ui_common_category_shared_store_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/charge_config.h"
#include "config/tables/store_config.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ui.h"
#include "net/values/value_mgr.h"
#include "proto/charge.pb.h"
#include "proto/common_store.pb.h"
#include "proto/value.pb.h"
#include "store/store_test_support.h"
#include "store/ui/mall/store_ui_test_fixture.h"
#include "store/vip/vip_mgr.h"
#include "ui/common/common_store_hosts.h"
#include "ui/common/common_store_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

using store_ui_test::StoreScreenTest;
// Ends with a slash so that a child path can be appended directly for a simulated click.
constexpr const char* kPanel = "UI Root/StoreUI/MallContainer/CrossServerContainer/";

class SharedStorePanelTest : public StoreScreenTest {
 protected:
  // Order matters: the dialog types are registered before the base fixture starts, and the
  // managers, tables and hooks are in place before the window opens. The ASSERTs come last because
  // a failed one returns from here at once.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<MessageBoxUI>();
    UIMgr::Instance().RegisterUIType<RewardUI>();
    StoreScreenTest::SetUp();
    UILogicToolMgr::Instance().Init();
    ValueMgr::Instance().Init();
    VipMgr::Instance().Init();
    CommonStoreMgr::Instance().Init();
    // Each line is a key, a tab and the text. The tests compare the finished texts, so {0} shows
    // which value was filled in, such as "refresh for 20?" for the arena row's price.
    Messages(
        "CommonStoreNextAutoRefresh\tnext {0}\nCommonStoreIsRefreshStore\trefresh for {0}?\nCommonStoreBuyRefreshNoNumber\tno refreshes left\n"
        "CommonStoreConsortiaUnLockDesc\tguild level {0}\nLackDiamond\tno diamonds\nTodayNoNumber_PayForVip\tmore with VIP\n");
    // Store rows: 1 arena (refreshable, 20 diamonds), 2 guild (not refreshable), 3 legendary (no
    // handler). Goods 1 and 2 arena, 3 guild behind guild level 3, 4 legendary, 5 an item and a pet.
    ConfigUtility::FilleConfig<std::uint32_t, CommonStoreConfig>(
        "n\nID\tStoreType\tIsCanRefresh\tRefreshCostDiamond\tRefreshItemNumber\n1\t1\t1\t20\t4\n2\t4\t0\t0\t4\n3\t7\t1\t20\t4\n",
        CommonStoreConfigMgr::Instance().config, "commonstore");
    // Good 1 allows five purchases a day and good 2 has 0 in that column. Row 5 carries both an
    // item id and a pet id, which lets one purchase yield two rewards.
    ConfigUtility::FilleConfig<std::uint32_t, CommonStoreItemConfig>(
        "n\nID\tStoreType\tCostStorePoint\tItemId\tPetId\tDayBuyCnt\tUnlockConsortiaLevel\n"
        "1\t1\t300\t1001\t0\t5\t0\n2\t1\t80\t2001\t0\t0\t0\n3\t4\t500\t1002\t0\t3\t3\n4\t7\t100\t1003\t0\t0\t0\n5\t1\t900\t2002\t19\t1\t0\n",
        CommonStoreItemConfigMgr::Instance().config, "commonstoreitem");
    // VIP 0 refreshes once a day, VIP 1 twice, VIP 2 (the highest) three times.
    ConfigUtility::FilleConfig<std::uint32_t, VipConfig>(store_test::VipTable({{0, 0, 0, 1}, {1, 0, 0, 2}, {2, 0, 0, 3}}),
                                                         VipConfigMgr::Instance().config, "Vip");
    CommonStoreHosts& hosts = CommonStoreHosts::Instance();
    // Reads the member at each call, so a test can change guildLevel between two answers without
    // installing the hook again.
    hosts.getConsortiaLv = [this] { return guildLevel; };
    hosts.isJoinedConsortia = [] { return true; };
    // Counts the request instead of showing a dialog; the lock test uses the count to tell whether
    // a click got through.
    hosts.showBuyItemModule = [this](std::shared_ptr<IBuyItemModule>) { ++opened; };
    ui = Open();
    ASSERT_NE(ui, nullptr);
    panel = ui->GetSharedStorePanel();
    ASSERT_NE(panel, nullptr);
  }
  // The hooks go first because two of them capture this fixture, which is destroyed after the
  // test. The tables are emptied and the managers released as well, so the next test does not
  // start with these rows or synced values.
  void TearDown() override {
    CommonStoreHosts& hosts = CommonStoreHosts::Instance();
    hosts.getConsortiaLv = nullptr;
    hosts.isJoinedConsortia = nullptr;
    hosts.showBuyItemModule = nullptr;
    CommonStoreConfigMgr::Instance().config.Clear();
    CommonStoreItemConfigMgr::Instance().config.Clear();
    VipConfigMgr::Instance().config.Clear();
    CommonStoreMgr::Instance().Release();
    VipMgr::Instance().Release();
    ValueMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    StoreScreenTest::TearDown();
  }
  // Builds a goods answer from pairs of good id and purchases made today, kept in the given order.
  // Store type and config row id are separate arguments so that a test can combine a known type
  // with an absent row, as in (1, 99).
  static pb::MsgCommonStoreStoreItemRes GoodsAnswer(std::uint32_t store, std::uint32_t cfgId, std::vector<std::pair<std::uint32_t, std::uint32_t>> goods,
                                                    std::uint32_t nextRefresh = 86400) {
    pb::MsgCommonStoreStoreItemRes res;
    res.set_storetype(store);
    res.set_storecfgid(cfgId);
    res.set_nextautorefreshtime(nextRefresh);
    for (const auto& [id, today] : goods) {
      auto* item = res.add_storeitem();
      item->set_id(id);
      item->set_todaybuycnt(today);
    }
    return res;
  }
  // Syncs the count of refreshes already used, which is a value keyed by the store type plus 10:
  // for the arena, type 1, that is key 11.
  static void Used(std::uint32_t store, std::uint32_t used) {
    pb::MsgValueInfoSync sync;
    auto* v = sync.add_valueinfo();
    v->set_valuekey(store + 10);
    v->set_valuenumber(used);
    Receive(MSG_VALUE_INFO_SYNC, sync);
  }
  // Syncs the level that selects the daily refresh allowance from the VIP table; the total paid
  // stays 0 in every test.
  static void Vip(std::uint32_t level) {
    pb::MsgVipInfoSync vip;
    vip.set_viptype(level);
    vip.set_totalpaynumber(0);
    Receive(MSG_VIP_INFO_SYNC, vip);
  }
  // The listed goods' ids in the grid's name order.
  std::vector<std::uint32_t> Listed() {
    // The name comes first in the pair, so the sort follows the cell names as strings, and the ids
    // are then read off in that order. Map order would not do, because the grid's keys are
    // positions rather than sorted places.
    std::vector<std::pair<std::string, std::uint32_t>> named;
    for (const auto& [pos, widget] : panel->GetItemGrid()->GetAllGridItem()) {
      // Cells without a good are left out, so the result holds just the goods on display.
      if (widget->GetMsgStoreItem()) named.emplace_back(widget->GetGameObject()->name(), widget->GetMsgStoreItem()->id());
    }
    std::sort(named.begin(), named.end());
    std::vector<std::uint32_t> ids;
    for (const auto& [name, id] : named) ids.push_back(id);
    return ids;
  }
  // Goes through all frames taken from the sent queue and parses those of one type. Frames of
  // other types are dropped, so a test that needs two types must take the frames once and filter
  // them itself.
  template <class M>
  std::vector<M> SentOf(MsgTypes type) {
    std::vector<M> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type == type) out.push_back(Parse<M>(f));
    }
    return out;
  }
  // A box that was never created counts as closed.
  bool BoxOpen() {
    MessageBoxUI* box = MessageBoxUI::Instance();
    return box != nullptr && box->IsVisible();
  }
  // Needs an existing message box, because the instance is used without a check; a missing label
  // gives an empty string.
  std::string BoxText() {
    const auto* l = EngineExtends::GetChildControl<engine::UILabel>(MessageBoxUI::Instance()->GetParentGO(), "ContentLabel");
    return l != nullptr ? l->text() : "";
  }

  StoreUI* ui = nullptr;
  StoreUICommonCategorySharedStorePanel* panel = nullptr;
  // Level reported by the guild hook; good 3 needs level 3.
  std::int32_t guildLevel = 0;
  // Number of times the panel asked for the buy dialog.
  int opened = 0;
};

// Checks one panel through a series of answers, so each step depends on the goods left by the step
// before. The rejected answers come after a list of one good, which makes any wrong replacement
// visible.
TEST_F(SharedStorePanelTest, AGoodsAnswerFillsThePanelAndOneWithoutARowOrAHandlerKeepsThePreviousGoods) {
  (void)TakeSent();
  ui->OnTabClicked(eStoreCategoryType::eSCT_Arena);
  // Selecting the tab must by itself send exactly one goods request; earlier frames were discarded
  // above.
  const auto asked = SentOf<pb::MsgCommonStoreStoreItemReq>(MSG_COMMONSTORE_STOREITEM_REQ);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].storetype(), 1u);
  EXPECT_TRUE(panel->GetParentGO()->activeSelf());

  // One refresh used at VIP 1, which allows two, so the label must read "1/2": what is left, then
  // the allowance.
  Used(1, 1);
  Vip(1);
  // Good 2 is sent before good 1 on purpose, so the expected order 1, 2 can come only from the
  // cell names.
  Receive(MSG_COMMONSTORE_STOREITEM_RES, GoodsAnswer(1, 1, {{2, 0}, {1, 2}}));
  EXPECT_EQ(Listed(), (std::vector<std::uint32_t>{1, 2})) << "lower ids first";
  EXPECT_TRUE(panel->GetRefreshButton()->gameObject()->activeSelf());
  EXPECT_TRUE(panel->GetRefreshTimeLabel()->gameObject()->activeSelf());
  EXPECT_EQ(panel->GetCurrencyValueLabel()->text(), "20");
  EXPECT_EQ(panel->GetRefreshNumberLabel()->text(), "1/2");
  // The grid key is the position in the answer, counted from 0, so key 1 is good 1. It has two of
  // its five daily purchases made, hence "3/5".
  const auto* limited = panel->GetItemGrid()->GetValue(1);
  ASSERT_NE(limited, nullptr);
  EXPECT_EQ(limited->GetCanBuyLeftLabel()->text(), "3/5");

  // More used than allowed never wraps; a time of 0 hides the label; fewer goods drop the rest.
  Used(1, 7);
  Receive(MSG_COMMONSTORE_STOREITEM_RES, GoodsAnswer(1, 1, {{5, 0}}, 0));
  EXPECT_EQ(panel->GetRefreshNumberLabel()->text(), "0/2");
  EXPECT_FALSE(panel->GetRefreshTimeLabel()->gameObject()->activeSelf());
  EXPECT_EQ(Listed(), (std::vector<std::uint32_t>{5}));

  // No store row, or a store without a handler: the goods stay.
  Receive(MSG_COMMONSTORE_STOREITEM_RES, GoodsAnswer(1, 99, {{1, 0}, {2, 0}}));
  EXPECT_EQ(Listed(), (std::vector<std::uint32_t>{5}));
  // Row 3 exists here, unlike row 99 above, so this answer can be turned down only for its store
  // type.
  Receive(MSG_COMMONSTORE_STOREITEM_RES, GoodsAnswer(7, 3, {{4, 0}}));
  EXPECT_EQ(Listed(), (std::vector<std::uint32_t>{5}));

  // A store that may not be refreshed hides the button.
  Receive(MSG_COMMONSTORE_STOREITEM_RES, GoodsAnswer(4, 2, {{3, 0}}));
  EXPECT_FALSE(panel->GetRefreshButton()->gameObject()->activeSelf());
}

// Each case sets level, used count and diamonds, clicks refresh, answers yes to any box and
// compares requests, hints and visibility. The window is shared by the cases, so the loop has to
// bring it back to a usable state each time.
TEST_F(SharedStorePanelTest, TheRefreshAsksWhileTheAllowanceLastsThenOffersAHigherVipLevelOrHints) {
  enum class Then { Refreshed, LackDiamond, VipOffer, NoNumber };
  struct Case {
    const char* name;
    std::uint32_t vip, used;
    std::uint64_t diamonds;
    Then then;
  };
  // The allowance is the VIP row's daily count. At VIP 1 it is two: one used leaves one, two used
  // leave none, but VIP 2 gives three, so an upgrade is offered. At VIP 2 with three used no
  // higher row exists, which leaves only the hint.
  const Case cases[] = {
      {"a refresh left, exactly the price, yes", 1, 1, 20, Then::Refreshed},
      {"a refresh left, one diamond short", 1, 0, 19, Then::LackDiamond},
      {"used up, a higher level gives more", 1, 2, 500, Then::VipOffer},
      {"used up at the highest level", 2, 3, 500, Then::NoNumber},
  };
  ui->OnTabClicked(eStoreCategoryType::eSCT_Arena);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A VIP offer that was accepted hides the store, so the case after it has to show the window
    // again.
    if (!ui->IsVisible()) ui->ShowUIByCategoryType(eStoreCategoryType::eSCT_Arena);
    clock.StepFrames(2);
    Vip(c.vip);
    Used(1, c.used);
    Money(0, c.diamonds);
    // Brings the panel up to date with the values just synced before the click.
    Receive(MSG_COMMONSTORE_STOREITEM_RES, GoodsAnswer(1, 1, {{1, 0}}));
    (void)TakeSent();
    // Leaves only the hints raised by this case's click for the comparison below.
    hints.clear();
    ASSERT_TRUE(engine::UIDriver::Click(std::string(kPanel) + "RefreshSprite/PaySprite/RefreshButton"));
    clock.StepFrames(2);
    // A box appears in every case but the last kind. Being one diamond short still brings up the
    // price question; the lack shows as a hint, and no request goes out.
    const bool box = c.then != Then::NoNumber;
    EXPECT_EQ(BoxOpen(), box);
    if (c.then == Then::VipOffer) { EXPECT_EQ(BoxText(), "more with VIP"); }
    if (c.then == Then::Refreshed || c.then == Then::LackDiamond) { EXPECT_EQ(BoxText(), "refresh for 20?"); }
    if (box) { ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/YesButton")); }
    clock.StepFrames(2);
    const auto sent = SentOf<pb::MsgCommonStoreRefreshReq>(MSG_COMMONSTORE_REFRESH_REQ);
    // The fatal check on the size comes before the content check; only the confirmed and
    // affordable refresh may reach the server.
    ASSERT_EQ(sent.size(), c.then == Then::Refreshed ? 1u : 0u);
    if (!sent.empty()) { EXPECT_EQ(sent[0].storetype(), 1u); }
    const std::vector<std::string> hint = c.then == Then::LackDiamond ? std::vector<std::string>{"no diamonds"}
                                          : c.then == Then::NoNumber  ? std::vector<std::string>{"no refreshes left"}
                                                                      : std::vector<std::string>{};
    EXPECT_EQ(hints, hint);
    // The offer's yes leaves the store for the charge screen.
    EXPECT_EQ(ui->IsVisible(), c.then != Then::VipOffer);
    // The answer frees the button for the next case.
    pb::MsgCommonStoreRefreshRes res;
    res.set_storetype(1);
    Receive(MSG_COMMONSTORE_REFRESH_RES, res);
  }
}

// Tests both sides of the limit: level 2 is below the required 3 and locks the good, while level 3
// meets it exactly and opens it.
TEST_F(SharedStorePanelTest, AGoodAboveTheGuildLevelShowsItsLockAndOpensNothing) {
  ui->OnTabClicked(eStoreCategoryType::eSCT_Consorita);
  guildLevel = 2;
  Receive(MSG_COMMONSTORE_STOREITEM_RES, GoodsAnswer(4, 2, {{3, 0}}));
  auto* good = panel->GetItemGrid()->GetValue(0);
  ASSERT_NE(good, nullptr);
  EXPECT_TRUE(good->GetLockContainer()->activeSelf());
  EXPECT_EQ(good->GetUnlockDescLabel()->text(), "guild level 3");
  // The sum is 3000300003, which still fits 32 unsigned bits. The name matters because it decides
  // the cell's place in the grid.
  EXPECT_EQ(good->GetGameObject()->name(), std::to_string(3u * 100000u + 3u + 3000000000u));
  good->OnClicked();
  EXPECT_EQ(opened, 0);

  guildLevel = 3;
  Receive(MSG_COMMONSTORE_STOREITEM_RES, GoodsAnswer(4, 2, {{3, 0}}));
  // The pointer taken before the second answer is used again here, so the cell at position 0 must
  // be reused and updated, not replaced.
  EXPECT_FALSE(good->GetLockContainer()->activeSelf());
  good->OnClicked();
  EXPECT_EQ(opened, 1);
}

// The refusal is sent first, while the reward screen is still closed, so a screen opened by
// mistake cannot be confused with the one from the real purchase.
TEST_F(SharedStorePanelTest, APurchaseAnswerShowsTheItemAndThePetBoughtAndARefusalShowsNothing) {
  ui->OnTabClicked(eStoreCategoryType::eSCT_Arena);
  pb::MsgCommonStoreBuyStoreItemRes refused;
  refused.set_id(5);
  // A count of 0 marks the refusal, although the good id itself is valid.
  refused.set_buynumber(0);
  Receive(MSG_COMMONSTORE_BUYSTOREITEM_RES, refused);
  clock.StepFrames(2);
  EXPECT_FALSE(RewardUI::Instance()->IsVisible());

  pb::MsgCommonStoreBuyStoreItemRes bought;
  bought.set_id(5);
  bought.set_buynumber(1);
  // Good 5 has item 2002 and pet 19 in its row, so a single purchase must show two entries.
  Receive(MSG_COMMONSTORE_BUYSTOREITEM_RES, bought);
  clock.StepFrames(2);
  ASSERT_TRUE(RewardUI::Instance()->IsVisible());
  std::vector<std::pair<eRewardItemType, std::uint32_t>> shown;
  for (const auto& [key, entry] : RewardUI::Instance()->GetGrid()->GetAllGridItem()) {
    // Grid entries without a reward are passed over, so only real rewards are compared.
    if (entry->GetRwdItemWidget() != nullptr && entry->GetRwdItemWidget()->GetRewardItem()) {
      shown.emplace_back(entry->GetRwdItemWidget()->GetRewardItem()->rwdType, entry->GetRwdItemWidget()->GetRewardItem()->id);
    }
  }
  // Sorted by type and then id, so the check does not depend on the order in which the grid holds
  // its entries.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::pair<eRewardItemType, std::uint32_t>>{{eRewardItemType::eRTT_Item, 2002}, {eRewardItemType::eRTT_Pet, 19}}));
}

// Sends the same two kinds of answer that work while the tab is open, and expects no effect once
// another tab is selected.
TEST_F(SharedStorePanelTest, LeavingThePointStoreTabsRemovesTheSubscriptions) {
  ui->OnTabClicked(eStoreCategoryType::eSCT_Arena);
  EXPECT_TRUE(panel->IsSubscribed());
  Receive(MSG_COMMONSTORE_STOREITEM_RES, GoodsAnswer(1, 1, {{1, 0}}));
  ui->OnTabClicked(eStoreCategoryType::eSCT_Secret);
  EXPECT_FALSE(panel->IsSubscribed());
  EXPECT_FALSE(panel->GetParentGO()->activeSelf());
  // Goods 2 and 5 differ from the good listed before, so an answer still being handled would show
  // up as a changed list.
  Receive(MSG_COMMONSTORE_STOREITEM_RES, GoodsAnswer(1, 1, {{2, 0}, {5, 0}}));
  EXPECT_EQ(Listed(), (std::vector<std::uint32_t>{1}));
  pb::MsgCommonStoreBuyStoreItemRes bought;
  bought.set_id(1);
  bought.set_buynumber(1);
  // A successful purchase would open the reward screen if the panel were still listening.
  Receive(MSG_COMMONSTORE_BUYSTOREITEM_RES, bought);
  clock.StepFrames(2);
  EXPECT_FALSE(RewardUI::Instance()->IsVisible());
}

}  // namespace
