// The charge-rebate, diamond-spending, day-pay and growth-fund panels on the shipped window
// template, fed by the managers' pushes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/charge_reward_mgr.h"
#include "activity/manager/day_pay_accumulate_mgr.h"
#include "activity/manager/diamond_cost_reward_mgr.h"
#include "activity/manager/growth_fund_mgr.h"
#include "activity/stamina/stamina_test_support.h"
#include "activity/ui/activity_charge_ui_module.h"
#include "activity/ui/activity_day_pay_ui_module.h"
#include "activity/ui/activity_diamond_cost_ui_module.h"
#include "activity/ui/activity_growing_fund_ui_module.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "config/framework/config_utility.h"
#include "config/tables/charge_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/charge.pb.h"
#include "proto/pay_activity.pb.h"
#include "store/card/month_card_mgr.h"
#include "store/manager/charge_mgr.h"
#include "store/ui/official_pay_ui.h"
#include "tests/support/source_tree.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

using namespace activity_test;

// A component counts as shown only when its object and its parents are active, so a button in a
// hidden row is not shown. Null reads as not shown, which turns a missing widget into a failed
// expectation instead of a crash.
bool PanelShown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
// This overload reads the object's own flag and ignores hidden parents, so the two overloads can
// answer differently for the same widget.
bool PanelShown(const engine::GameObject* go) { return go != nullptr && go->activeSelf(); }

// Encodes the record, frames it under its message type and hands the bytes to the network manager.
// The tests thus change the managers' state by message dispatch, not by setting it directly.
template <class R>
void PanelReceive(MsgTypes type, const R& record) {
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
}

void PanelList(const pb::MsgActivityInfoRes& list) { PanelReceive(MSG_ACTIVITY_INFO_RES, list); }
// The two daily counters stay at zero so that only the paid total varies between pushes.
void Paid(std::uint32_t total) {
  pb::MsgChargeUserInfoSync sync;
  sync.set_chargecurrencynumber(total);
  sync.set_todaytotalcostcurrencynumber(0);
  sync.set_todaybuydiamondcostcurrencynumber(0);
  PanelReceive(MSG_CHARGE_USER_CHARGE_INFO_SYNC, sync);
}
// An empty vector sends a message without ids, which stands for nothing claimed yet.
void ChargeClaimed(std::vector<std::uint32_t> ids) {
  pb::MsgChargeRewardInfoSync sync;
  for (std::uint32_t id : ids) sync.add_getrwdid(id);
  PanelReceive(MSG_CHARGE_REWARD_INFO_SYNC, sync);
}
// Total and claimed ids travel in one message here, while the charge panel gets them in two.
void Spent(std::uint32_t total, std::vector<std::uint32_t> ids) {
  pb::MsgDiamondRewardInfoSync sync;
  sync.set_costdiamond(total);
  for (std::uint32_t id : ids) sync.add_getrwdcfgid(id);
  PanelReceive(MSG_DIAMOND_REWARD_INFO_SYNC, sync);
}
// The ids are the claimed fund rewards. They are sent whether or not the fund is bought, so a test
// can combine the two freely.
void Fund(bool bought, std::vector<std::uint32_t> ids) {
  pb::MsgGrowthFundSync sync;
  sync.set_isbuyed(bought);
  for (std::uint32_t id : ids) sync.add_getrwdid(id);
  PanelReceive(MSG_GROWTHFUND_SYNC, sync);
}

// Gives each test initialised managers, the window template under the UI root, short message texts
// and an empty record of sent frames. Tests build their own panels on the window's containers.
class ChargeRewardPanelsTest : public stamina_test::StaminaFixture {
 protected:
  // The base fixture goes first, then the managers, then the window, so a panel built in a test
  // finds its managers ready to take pushes.
  void SetUp() override {
    StaminaFixture::SetUp();
    UILogicToolMgr::Instance().Init();
    ActivityInfoMgr::Instance().Init();
    ChargeMgr::Instance().Init();
    MonthCardMgr::Instance().Init();
    ChargeRewardMgr::Instance().Init();
    DiamondCostRewardMgr::Instance().Init();
    DayPayAccumulateMgr::Instance().Init();
    GrowthFundMgr::Instance().Init();
    window = ActivityWindow(uiRoot);
    // A failure here ends SetUp and skips the test body, so the tests can use the window without
    // checking it again.
    ASSERT_NE(window, nullptr);
    // Short texts let the tests compare labels and hints exactly. {0} takes the number, so the
    // level text for 10 reads "Lv 10".
    Messages("ActivityChargeUIModule_0\t{0} paid\nActivityGrowingFundUIWidget_0\tbuy first\nActivityGrowingFundUIWidget_1\ttoo low\n"
             "ActivityGrowingFundUIWidget_2\tgot it\nActivityGrowingFundUIWidget_3\tLv {0}\nActivityUI_GrowingFundUI_HadBuy\tbought\n"
             "ActivityUI_GrowingFundUI_NoForeverCard\tno card\nActivityUI_GrowingFundUI_NoChargeConfig\tno row\n");
    (void)TakeSent();
  }
  // Managers are released in the reverse order of their Init calls, and the base fixture goes last
  // because it was set up first.
  void TearDown() override {
    GrowthFundMgr::Instance().Release();
    DayPayAccumulateMgr::Instance().Release();
    DiamondCostRewardMgr::Instance().Release();
    ChargeRewardMgr::Instance().Release();
    MonthCardMgr::Instance().Release();
    ChargeMgr::Instance().Release();
    ActivityInfoMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    // The table lives in a singleton, so rows filled by one test would still be there for the next
    // one.
    ChargeConfigMgr::Instance().config.Clear();
    StaminaFixture::TearDown();
  }
  engine::GameObject* Container(const std::string& name) { return widget_tools::Child(window, "ActivityContainer/" + name); }
  // TakeSent empties the record, so each call reports only the frames sent since the previous one.
  // An empty result after a click therefore means that this click sent nothing.
  std::vector<std::uint32_t> SentTypes() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) types.push_back(f.type);
    return types;
  }
  // The row names of a grid in its laid-out order.
  static std::vector<std::string> Order(engine::UIGrid* grid) {
    std::vector<std::string> names;
    for (engine::Transform* t : grid->GetChildList()) names.push_back(t->gameObject()->name());
    return names;
  }

  // Set in SetUp and looked up by path for the containers. The fixture does not delete it.
  engine::GameObject* window = nullptr;
};

// Both threshold panels, each fed by its own pushes.
struct ThresholdPanel {
  const char* what;
  const char* container;
  // Returns the shared base type, so one test body can drive either panel through the same
  // getters.
  std::function<std::unique_ptr<ActivityThresholdUIModule>(engine::GameObject*)> make;
  eActivityType type;
  // The total and the claimed ids pushed.
  std::function<void(std::uint32_t, std::vector<std::uint32_t>)> push;
  // The request a click on the get button has to send, which also decides the answer type used to
  // unlock it.
  MsgTypes claim;
  const char* header;  // with a total of 30
  const char* row1;    // the threshold text of row 1 (condition 30)
};

// The same total of 30 reads differently: the charge panel shows it times ten with the text, "300
// paid", while the diamond panel's header is the bare "30". The row text for condition 30 follows
// the same split, "300 paid" against "30 paid".
const ThresholdPanel kThresholdPanels[] = {
    {"charge", "ChargeContainer", [](engine::GameObject* c) { return std::make_unique<ActivityChargeUIModule>(c); },
     eActivityType::eATT_AccumulateCharge,
     [](std::uint32_t total, std::vector<std::uint32_t> ids) {
       // One push for this panel is two frames, the total first and the claimed ids second.
       Paid(total);
       ChargeClaimed(std::move(ids));
     },
     MSG_CHARGE_REWARD_GETREWARD_REQ, "300 paid", "300 paid"},
    {"diamond", "DiamondCostContainer", [](engine::GameObject* c) { return std::make_unique<ActivityDiamondCostUIModule>(c); },
     eActivityType::eATT_DiamondCost, [](std::uint32_t total, std::vector<std::uint32_t> ids) { Spent(total, std::move(ids)); },
     MSG_DIAMOND_REWARD_GETRWD_REQ, "30", "30 paid"},
};

// A row's object name is its id plus 1000 when claimable, 2000 when not reached and 3000 when
// claimed. The grid sorts these names as text, so claimable rows lead and claimed rows trail as
// long as the sum keeps its leading digit.
TEST_F(ChargeRewardPanelsTest, ThresholdRowsAreClaimableAtTheTotalClaimedFirstAndSortByTheirNamesAsText) {
  for (const ThresholdPanel& p : kThresholdPanels) {
    SCOPED_TRACE(p.what);
    const auto type = static_cast<std::uint32_t>(p.type);
    // Row 1 at the total, row 2 claimed above it, row 3 below, rows 999 and 10000 claimable.
    PanelList(List({Activity(type, true, 1,
                               {Reward(0, 1, {Thing(2, 30)}, 30), Reward(0, 2, {Thing(2, 50), Thing(1, 100)}, 50), Reward(0, 3, {}, 40),
                                Reward(0, 999, {Thing(2, 1)}, 1), Reward(0, 10000, {Thing(2, 1)}, 1), Reward(1, 4, {}, 0)})}));
    // State is pushed before the panel exists, so the red point checked before opening has to come
    // from the managers and not from drawn rows.
    p.push(30, {2});
    auto panel = p.make(Container(p.container));
    EXPECT_TRUE(panel->IsHaveRedPoint());
    panel->SetVisible(true);
    EXPECT_EQ(panel->GetHeaderLabel()->text(), p.header);
    // Each case sets exactly one of go, get and claimed, as a row shows one of its three states at
    // a time.
    struct Row {
      std::uint32_t id;
      const char* name;
      bool go, get, claimed;
      std::size_t rewards;
    };
    // With a total of 30, row 1 is claimable at exactly 30 (1 + 1000 = 1001). Row 2 needs 50 but
    // is claimed, and claimed wins (3002). Row 3 needs 40 and is not reached (2003). Row 10000 is
    // claimable and becomes 11000.
    for (const Row& r : {Row{1, "1001", false, true, false, 1}, Row{2, "3002", false, false, true, 2}, Row{3, "2003", true, false, false, 0},
                         Row{999, "1999", false, true, false, 1}, Row{10000, "11000", false, true, false, 1}}) {
      SCOPED_TRACE(r.id);
      ActivityThresholdWidget* w = panel->GetGrid()->GetValue(r.id);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->GetGameObject()->name(), r.name);
      EXPECT_EQ(PanelShown(w->GetGoButton()), r.go);
      EXPECT_EQ(PanelShown(w->GetGetButton()), r.get);
      EXPECT_EQ(PanelShown(w->GetRwdSprite()), r.claimed);
      // The slots are a fixed set, so those past the row's reward count must be hidden. Row 2
      // fills slots 0 and 1, and row 3 fills none.
      for (std::size_t i = 0; i < ActivityThresholdWidget::kRewardCount; ++i) EXPECT_EQ(w->GetRewardWidget(i)->IsVisible(), i < r.rewards) << i;
    }
    EXPECT_EQ(panel->GetGrid()->GetValue(1)->GetThresholdLabel()->text(), p.row1);
    EXPECT_EQ(panel->GetGrid()->GetValue(4), nullptr) << "only reward type 0 makes rows";
    EXPECT_EQ(Order(panel->GetGrid()->GetUIGrid()), (std::vector<std::string>{"1001", "11000", "1999", "2003", "3002"}))
        << "10000 (11000) sorts before 999 (1999) as text";

    // Everything reached is now claimed and row 3 still needs 40, so nothing is left to raise the
    // red point. Row 1 moves from 1001 to 3001.
    p.push(30, {1, 2, 999, 10000});
    EXPECT_FALSE(panel->IsHaveRedPoint());
    EXPECT_EQ(panel->GetGrid()->GetValue(1)->GetGameObject()->name(), "3001") << "the push refreshes the open panel";
    // Reward 3 is unclaimed and its condition of 1 is well under the total of 30, so the closed
    // flag alone has to keep the red point off.
    PanelList(List({Activity(type, false, 1, {Reward(0, 3, {}, 1)})}));
    EXPECT_FALSE(panel->IsHaveRedPoint()) << "a closed activity shows no red point";
    panel->SetVisible(false);
  }
}

// A row's buttons are a picture of the last refresh, while the click asks the manager for the
// current state. The test pulls the two apart and follows the button's lock, which a click sets
// and the claim's answer lifts.
TEST_F(ChargeRewardPanelsTest, AGetClickOnARowClaimedSinceTheRefreshSendsNothingAndTheButtonWaitsForTheAnswer) {
  for (const ThresholdPanel& p : kThresholdPanels) {
    SCOPED_TRACE(p.what);
    PanelList(List({Activity(static_cast<std::uint32_t>(p.type), true, 1, {Reward(0, 1, {Thing(2, 30)}, 30)})}));
    p.push(30, {});
    auto panel = p.make(Container(p.container));
    panel->SetVisible(true);
    // This pointer is used across later pushes, so it relies on the row widget being kept and
    // updated rather than rebuilt.
    engine::UIButton* get = panel->GetGrid()->GetValue(1)->GetGetButton();
    ASSERT_TRUE(PanelShown(get));
    ASSERT_TRUE(engine::UIDriver::Click(get->gameObject()));
    // One click gives one request, and reading it here also clears the record for the second
    // click.
    EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{static_cast<std::uint32_t>(p.claim)});
    EXPECT_FALSE(get->isEnabled()) << "locked until the answer";

    // The answer unlocks it; then the row is claimed by a push the closed-eyed row never saw.
    const MsgTypes answer = p.claim == MSG_CHARGE_REWARD_GETREWARD_REQ ? MSG_CHARGE_REWARD_GETREWARD_RES : MSG_DIAMOND_REWARD_GETRWD_RES;
    // One message type can serve both panels only because of that shared tag. A change to either
    // answer's layout would need a second record here.
    pb::MsgChargeRewardGetRewardRes res;  // both answers carry cfgId in tag 1
    res.set_cfgid(1);
    PanelReceive(answer, res);
    EXPECT_TRUE(get->isEnabled());
    // Unsubscribing the panel lets the next push update the manager but not the row, which makes
    // the stale row the test needs. Both managers are covered because the loop body runs for
    // either panel.
    ChargeRewardMgr::Instance().OnInfoUpdateAction.RemoveOwner(panel.get());
    DiamondCostRewardMgr::Instance().OnInfoUpdateAction.RemoveOwner(panel.get());
    p.push(30, {1});
    ASSERT_TRUE(PanelShown(get)) << "not refreshed";
    ASSERT_TRUE(engine::UIDriver::Click(get->gameObject()));
    // The row still offers the claim, but the manager already lists id 1 as claimed, so the
    // request is held back.
    EXPECT_TRUE(SentTypes().empty());
    EXPECT_FALSE(get->isEnabled()) << "the button stays locked after a click that sent nothing";
    // The unlock still arrives although the panel no longer hears info updates, so it depends on
    // the answer and not on the refresh.
    PanelReceive(answer, res);
    EXPECT_TRUE(get->isEnabled());
    panel->SetVisible(false);
  }
}

// Rows are bound to rewards by position. A shorter list rebinds the first widgets and hides the
// rest, and reward objects already made are kept and hidden when not needed.
TEST_F(ChargeRewardPanelsTest, DayPayRowsGrowTheirRewardObjectsAndHideWhatTheActivityNoLongerLists) {
  const auto type = static_cast<std::uint32_t>(eActivityType::eATT_DayPayAccmulate);
  // Row 1 needs 3 and holds one thing. Row 2 needs 5 and holds three, one more than the two
  // objects a row starts with.
  PanelList(List({Activity(type, true, 1, {Reward(0, 1, {Thing(2, 10)}, 3), Reward(0, 2, {Thing(2, 1), Thing(1, 2), Thing(6, 1001, 3)}, 5)})}));
  pb::MsgDayPayAccmulateSync sync;
  sync.set_todaypaynumber(3);
  PanelReceive(MSG_DAYPAYACCMULATE_SYNC, sync);
  ActivityDayPayUIModule panel(Container("DayPayContainer"));
  EXPECT_TRUE(panel.IsHaveRedPoint()) << "paid exactly the first threshold";
  panel.SetVisible(true);
  // The number is shown as it was pushed, without the factor of ten the charge panel applies.
  EXPECT_EQ(panel.GetCurPayNumLabel()->text(), "3 paid");
  ASSERT_EQ(panel.GetItemList().size(), 2u);
  // The references stay in use after the list shrinks, so the panel must hide surplus widgets and
  // keep them in its list.
  const ActivityDayPayItemWidget& first = *panel.GetItemList()[0];
  const ActivityDayPayItemWidget& second = *panel.GetItemList()[1];
  // Names are again a state base plus the id: 70000 claimable, 80000 not reached, 90000 claimed.
  // With 3 paid, reward 1 gives 70001 and reward 2, which needs 5, gives 80002.
  EXPECT_EQ(first.GetGameObject()->name(), "70001");
  EXPECT_EQ(second.GetGameObject()->name(), "80002");
  EXPECT_TRUE(PanelShown(first.GetGetButton()));
  EXPECT_TRUE(PanelShown(second.GetGoButton()));
  ASSERT_EQ(second.GetRewardItemList().size(), 3u) << "two objects in the grid, a third made from the template";
  // The added object sits in the row's own grid and carries on the numbering of the two before it.
  engine::GameObject* grid = widget_tools::Child(second.GetGameObject(), "RwdItemContainerTemp/Grid");
  EXPECT_NE(widget_tools::Child(grid, "RwdItemButton3"), nullptr);
  ASSERT_EQ(first.GetRewardItemList().size(), 2u);
  EXPECT_TRUE(first.GetRewardItemList()[0]->IsVisible());
  // Row 1 has one thing for its two objects, so the second is hidden.
  EXPECT_FALSE(first.GetRewardItemList()[1]->IsVisible());

  ASSERT_TRUE(engine::UIDriver::Click(first.GetGetButton()->gameObject()));
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  // The request carries the reward's id, not the row's name or index.
  EXPECT_EQ(Parse<pb::MsgDayPayAccmulateReq>(sent[0]).rwdid(), 1u);

  // One row left with one reward: the second row hides.
  PanelList(List({Activity(type, true, 1, {Reward(0, 2, {Thing(2, 1)}, 5)})}));
  // The message is reused, so the paid number is still 3. Reward 2 needs 5, yet it shows as
  // claimed because a claimed id outranks the threshold.
  sync.add_getrwdid(2);
  PanelReceive(MSG_DAYPAYACCMULATE_SYNC, sync);
  // The first widget now draws reward 2, hence 90000 + 2, and its two reward objects serve the
  // single thing.
  EXPECT_EQ(first.GetGameObject()->name(), "90002");
  EXPECT_TRUE(PanelShown(first.GetRwdObj()));
  ASSERT_EQ(first.GetRewardItemList().size(), 2u) << "its own grid's objects, none added";
  EXPECT_TRUE(first.GetRewardItemList()[0]->IsVisible());
  EXPECT_FALSE(first.GetRewardItemList()[1]->IsVisible());
  EXPECT_FALSE(second.GetGameObject()->activeSelf());
  // The one listed reward is claimed, so nothing can raise the red point.
  EXPECT_FALSE(panel.IsHaveRedPoint());
  panel.SetVisible(false);
}

// The click runs through its refusals and shows one hint at most. Only when none applies does it
// hand the fund's charge row to the pay screen.
TEST_F(ChargeRewardPanelsTest, TheFundsBuyButtonRefusesInOrderAndBuysTheFundsChargeRow) {
  ActivityGrowingFundUIModule panel(Container("GrowingFundContainer"));
  panel.SetVisible(true);
  OfficialPayUI* pay = OfficialPayUI::Instance();
  ASSERT_NE(pay, nullptr);
  // The three flags set up the state: fund bought, permanent card owned, fund row present in the
  // charge table.
  struct Case {
    const char* what;
    bool bought, card, row;
    std::vector<std::string> hints;
    bool purchase;
  };
  // The first case fails on two counts, bought and no card, and expects only "bought", so that
  // check comes first. The purchase stands last because the pay screen keeps the row it was given,
  // and a later null check would fail.
  const Case cases[] = {
      {"bought, without the card", true, false, true, {"bought"}, false},
      {"no permanent card", false, false, true, {"no card"}, false},
      {"no fund row", false, true, false, {"no row"}, false},
      {"the fund's row", false, true, true, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Hints add up across clicks, so they are cleared to leave only this case's click.
    hints.clear();
    Fund(c.bought, {});
    pb::MsgMonthCardInfoSync cards;
    cards.set_havebuyforevercard(c.card);
    cards.set_istodaygetforeverdiamond(false);
    PanelReceive(MSG_MONTHCARD_INFO_SYNC, cards);
    // Without the clear, the fund row of the case before would remain and "no fund row" could not
    // be reached.
    ChargeConfigMgr::Instance().config.Clear();
    // The diamond row is in the table in every case, so the missing-row case means no row of the
    // fund's type, not an empty table.
    ConfigUtility::FilleConfig<std::uint32_t, ChargeConfig>(
        std::string("n\nID\tChargeType\tChargePointID\tPrice\tPrice_EN\tDiamond\tParam1\tName\tName_EN\tProductId\n"
                    "1\teCIT_Diamond\t101\t0.99\t0.99\t60\t0\t60\t60\td60\n") +
            (c.row ? "6\teCIT_GrowthFund\t401\t14.99\t14.99\t0\t0\tFund\tFund\tfund\n" : ""),
        ChargeConfigMgr::Instance().config, "charge");
    ASSERT_TRUE(engine::UIDriver::Click(panel.GetBuyButton()->gameObject()));
    EXPECT_EQ(hints, c.hints);
    if (c.purchase) {
      ASSERT_NE(pay->GetChargeCfg(), nullptr);
      // Row 6 follows the diamond row, so the fund's row has to be picked by its type and not by
      // its place.
      EXPECT_EQ(pay->GetChargeCfg()->ID, 6u);
    } else {
      EXPECT_EQ(pay->GetChargeCfg(), nullptr);
    }
  }
  panel.SetVisible(false);
}

// Highlighting needs both the purchase and the level, while a click checks the purchase first and
// then reports a claimed or a too-low row.
TEST_F(ChargeRewardPanelsTest, FundRowsAtTheLevelAreHighlightedAndClaimOnlyOnceBought) {
  const auto type = static_cast<std::uint32_t>(eActivityType::eATT_GrowthFund);
  PanelList(List({Activity(type, true, 1, {Reward(0, 1, {Thing(1, 500), Thing(2, 100)}, 10), Reward(0, 2, {Thing(2, 200)}, 20),
                                             Reward(0, 3, {Thing(2, 300)}, 30)})}));
  // Level 20 reaches the rows for 10 and 20 exactly and leaves the one for 30 out of reach.
  Level(20);
  // Id 9 belongs to no listed reward and must mark no row as claimed.
  Fund(false, {9});
  ActivityGrowingFundUIModule panel(Container("GrowingFundContainer"));
  panel.SetVisible(true);
  ASSERT_EQ(panel.GetItemList().size(), 3u);
  struct Case {
    const char* what;
    bool bought;
    std::vector<std::uint32_t> claimed;
    // "selected" marks rows that are reached in a bought fund and stays on after the claim. "got"
    // marks the claimed ones.
    std::vector<bool> selected, got;
    bool red;
    // The hint of a click on each row, empty where the click claims.
    std::vector<std::string> clicks;
  };
  // Row 3 is too low in every case, yet it answers "buy first" while the fund is not bought. In
  // the second case row 2 is reached and unclaimed, which gives both the red point and the one
  // click that claims. In the third nothing reached is left.
  const Case cases[] = {
      {"not bought", false, {}, {false, false, false}, {false, false, false}, false, {"buy first", "buy first", "buy first"}},
      {"bought, row 1 claimed", true, {1, 9}, {true, true, false}, {true, false, false}, true, {"got it", "", "too low"}},
      {"bought, both reached rows claimed", true, {1, 2}, {true, true, false}, {true, true, false}, false, {"got it", "got it", "too low"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The panel stays open throughout, so each push has to redraw its rows for the checks below.
    Fund(c.bought, c.claimed);
    EXPECT_EQ(panel.IsHaveRedPoint(), c.red);
    // Index i stands for reward i + 1 at level (i + 1) * 10, so index 1 is reward 2 at level 20.
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const ActivityGrowingFundUIWidget& row = *panel.GetItemList()[i];
      EXPECT_TRUE(row.GetGameObject()->activeSelf());
      EXPECT_EQ(PanelShown(row.GetSelectedBg()), c.selected[i]);
      EXPECT_EQ(PanelShown(row.GetGetObj()), c.got[i]);
      EXPECT_EQ(row.GetDescLabel()->text(), "Lv " + std::to_string((i + 1) * 10));
      // Hints are cleared and sent frames taken for each row, so an outcome cannot be credited to
      // the wrong click.
      hints.clear();
      ASSERT_TRUE(engine::UIDriver::Click(row.GetGameObject()));
      const std::vector<SentFrame> sent = TakeSent();
      if (c.clicks[i].empty()) {
        EXPECT_TRUE(hints.empty());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Parse<pb::MsgGrowthFundGetRwdReq>(sent[0]).rwdid(), i + 1);
      } else {
        EXPECT_EQ(hints, std::vector<std::string>{c.clicks[i]});
        EXPECT_TRUE(sent.empty());
      }
    }
  }
  EXPECT_EQ(panel.GetItemList()[0]->GetRewardItem()->IsVisible(), true) << "the first diamond reward";
  PanelList(List({Activity(type, true, 1, {Reward(0, 1, {Thing(2, 100)}, 10)})}));
  // Redraws explicitly after the new list, so the row check does not rest on the list push alone.
  panel.Refresh();
  EXPECT_TRUE(panel.GetItemList()[0]->GetGameObject()->activeSelf());
  EXPECT_FALSE(panel.GetItemList()[1]->GetGameObject()->activeSelf()) << "surplus rows hide";
  panel.SetVisible(false);
}

}  // namespace
