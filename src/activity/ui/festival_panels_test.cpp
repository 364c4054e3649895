// The festival window with its exchange and reward pages, and the single-charge panel of the
// activity window, on the shipped templates, fed by the managers' pushes.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "activity/manager/festival_pay_mgr.h"
#include "activity/manager/one_pay_mgr.h"
#include "activity/stamina/stamina_test_support.h"
#include "activity/ui/activity2_ui.h"
#include "activity/ui/activity_festival_ui_module.h"
#include "activity/ui/activity_one_pay_ui_module.h"
#include "config/framework/config_utility.h"
#include "config/tables/charge_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ports.h"
#include "proto/currency.pb.h"
#include "proto/pay_activity.pb.h"
#include "proto/readers/evolved_trail_reward.h"
#include "store/card/month_card_mgr.h"
#include "store/manager/charge_mgr.h"
#include "tests/support/source_tree.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

using namespace activity_test;
using A = eActivityType;

// Both overloads read the object's own active flag, not its parents', so a widget on a hidden
// panel can still count as shown. A null pointer counts as not shown, which means an EXPECT_FALSE
// also passes for a missing widget.
bool FestShown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
bool FestShown(const engine::GameObject* go) { return go != nullptr && go->activeSelf(); }
// A missing label gives a marker text instead of an empty one, so a comparison fails visibly
// rather than matching "".
std::string FestText(const engine::UILabel* label) { return label != nullptr ? label->text() : "<none>"; }

// A row of the exchange or single-charge kind: price, second and third conditions.
pb::MsgActivityRewardItem FestRow(std::uint32_t group, std::uint32_t id, std::initializer_list<pb::MsgActivityThingRewardItem> things,
                                  float c1, float c2, float c3 = 0) {
  pb::MsgActivityRewardItem r = Reward(group, id, things, c1, c2);
  r.set_condition3(c3);
  return r;
}

// The position in the list becomes the reward group: the first text names group 0, the second
// group 1. A group past the end of the list gets no text.
pb::MsgActivityInfo FestTexts(pb::MsgActivityInfo info, std::vector<std::string> texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    pb::MsgActivityRwdTypeDesc* desc = info.add_msgrwdtypedesc();
    desc->set_atyrwdtype(static_cast<std::uint32_t>(i));
    desc->set_atyrwdtypedesc(texts[i]);
  }
  return info;
}

// One row's claim state as the server reports it: the row id, the claims open now and the claims
// already taken. The row's limit is not part of it; that comes with the activity info.
struct FestState {
  std::uint32_t id, canGet, had;
};

// The state is encoded into a whole protocol frame and handed to the network manager, so the test
// covers the decoding and the manager's handler as well as the panel.
void OnePayState(const std::vector<FestState>& states) {
  pb::MsgOnePayInfoSync sync;
  for (const FestState& s : states) {
    pb::MsgOnePayInfoItem* item = sync.add_onepayitems();
    item->set_rwdid(s.id);
    item->set_cangetnumber(s.canGet);
    item->set_hadgetnumber(s.had);
  }
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_ONEPAY_INFO_SYNC, ProtocolTools::Encode(sync)));
}

// The festival counterpart carries one reward group per message, so a test that needs claims in
// groups 0 and 1 sends two of them.
void FestivalState(std::uint32_t group, const std::vector<FestState>& states) {
  pb::MsgFestivalPayRewardTypeInfoRes sync;
  sync.set_rewardtype(group);
  for (const FestState& s : states) {
    pb::MsgFestivalPayInfoItem* item = sync.add_festivalpayitems();
    item->set_rwdid(s.id);
    item->set_cangetnumber(s.canGet);
    item->set_hadgetnumber(s.had);
  }
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, ProtocolTools::Encode(sync)));
}

// Sets up the managers, the message texts, a small charge table and bare instances of both window
// templates. Tests feed data in through pushes and build a panel directly on a container of a
// template, without opening the real window.
class FestivalPanelsTest : public stamina_test::StaminaFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<RewardFlyUI>();
    UIMgr::Instance().RegisterUIType<Activity2UI>();
    StaminaFixture::SetUp();
    UILogicToolMgr::Instance().Init();
    ActivityInfoMgr::Instance().Init();
    ChargeMgr::Instance().Init();
    MonthCardMgr::Instance().Init();
    OnePayMgr::Instance().Init();
    FestivalPayMgr::Instance().Init();
    Messages("ActivityChargeUIModule_0\t{0} diamonds\nActivityOnePayItemWidget_2\tnone {0}/{1}\nActivityOnePayItemWidget_3\tleft {0}/{1}\n"
             "Activity2TabContainer_0\tno tab rewards \nActivity2BodyContainer_0\tno page rewards \nActivityUI_Festival_Confirm\tsure?\n");
    // Two charge rows tie a price to its diamonds: 0.99 gives 60 and 4.99 gives 300. The row tests
    // rely on these numbers for labels and sort keys, and on 2.5 having no entry.
    ConfigUtility::FilleConfig<std::uint32_t, ChargeConfig>(
        "n\nID\tChargeType\tChargePointID\tPrice\tPrice_EN\tDiamond\tParam1\tName\tName_EN\tProductId\n"
        "1\teCIT_Diamond\t101\t0.99\t0.99\t60\t0\t60\t60\td60\n2\teCIT_Diamond\t102\t4.99\t4.99\t300\t0\t300\t300\td300\n",
        ChargeConfigMgr::Instance().config, "charge");
    std::ifstream in(testsupport::SourceDir() / "content/ui/Activity2UI.tpl");
    std::stringstream text;
    text << in.rdbuf();
    festivalWindow = engine::UITemplate::Instantiate(text.str(), uiRoot, "Activity2UI.tpl");
    ASSERT_NE(festivalWindow, nullptr);
    activityWindow = ActivityWindow(uiRoot);
    ASSERT_NE(activityWindow, nullptr);
    (void)TakeSent();
  }
  // The managers and the charge table are singletons that outlive the fixture, so what a test
  // pushed would reach the next one if it were not released here. The releases run in the reverse
  // order of the Inits in SetUp.
  void TearDown() override {
    FestivalPayMgr::Instance().Release();
    OnePayMgr::Instance().Release();
    MonthCardMgr::Instance().Release();
    ChargeMgr::Instance().Release();
    ActivityInfoMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    ChargeConfigMgr::Instance().config.Clear();
    StaminaFixture::TearDown();
  }
  engine::GameObject* Page(const std::string& name) { return widget_tools::Child(festivalWindow, "ActivityContainer/" + name); }
  static void Points(std::uint64_t n) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(static_cast<std::uint32_t>(eCurrencyType::eCT_FestivalPointRMB));
    c->set_number(n);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  // Returns the object names in the order the grid lays them out. As each row's name is its sort
  // key, the result shows both the keys and the sorting.
  static std::vector<std::string> FestOrder(engine::UIGrid* grid) {
    std::vector<std::string> names;
    for (engine::Transform* t : grid->GetChildList()) names.push_back(t->gameObject()->name());
    return names;
  }
  static std::size_t FestVisible(const std::vector<std::unique_ptr<RewardItemWidget>>& list) {
    std::size_t n = 0;
    for (const auto& w : list) n += w->IsVisible() ? 1 : 0;
    return n;
  }

  engine::GameObject* festivalWindow = nullptr;
  engine::GameObject* activityWindow = nullptr;
};

// Rows of both kinds by their claim state and limit: the limit at or below the claimed count
// finishes a row, also a limit of 0 and one lowered below the claims.
TEST_F(FestivalPanelsTest, ExchangeAndSingleChargeRowsTakeTheirStateFromTheirManagerAndSortByTheirKeys) {
  // One expected row. The price, limit and claim counts are sent to the client; the remaining
  // fields say which button or mark shows, the label text and the sort key that becomes the
  // object's name.
  struct Row {
    const char* what;
    float price;
    std::uint32_t limit, canGet, had;
    bool go, get, done;
    const char* label;
    std::int64_t key;
  };
  // The key is the sum of 100000 for an open claim, minus 10000 for a finished row, minus the
  // diamonds. The second row has both: 100000 - 10000 - 60 = 89940, so an open claim still lifts
  // it although its limit is used up. Without a charge row the diamonds count as 0 and the key is
  // 0.
  const Row rows[] = {
      {"limit 0: finished from the start", 0.99f, 0, 0, 0, false, false, true, "60 diamonds", -10060},
      {"claimed above a lowered limit", 0.99f, 2, 1, 3, false, false, true, "60 diamonds", 100000 - 10000 - 60},
      {"one claim open of three", 4.99f, 3, 1, 1, false, true, false, "300 diamonds", 100000 - 300},
      {"nothing paid yet", 4.99f, 3, 0, 0, true, false, false, "300 diamonds", -300},
      {"no charge row for the price", 2.5f, 3, 0, 0, true, false, false, "0 diamonds", 0},
  };
  // The same panel class serves both kinds and is told which by its type, so one table of rows is
  // run through both with only the messages and the container differing.
  for (const A type : {A::eATYT_OnePay, A::eATYT_FestivalPay}) {
    SCOPED_TRACE(static_cast<int>(type));
    const bool festival = type == A::eATYT_FestivalPay;
    pb::MsgActivityInfo info = Activity(static_cast<std::uint32_t>(type), true);
    std::vector<FestState> states;
    for (std::uint32_t i = 0; i < std::size(rows); ++i) {
      const Row& r = rows[i];
      // Single charges: the limit second; the exchange: its points second and the limit third.
      *info.add_msgatyrwditem() = festival ? FestRow(0, i + 1, {}, r.price, 25, static_cast<float>(r.limit))
                                           : FestRow(0, i + 1, {Thing(2, 10), Thing(1, 500)}, r.price, static_cast<float>(r.limit));
      states.push_back({i + 1, r.canGet, r.had});
    }
    *info.add_msgatyrwditem() = FestRow(1, 99, {}, 10, 1);
    // Rows and claim state are both in place before the panel is built, so its first showing
    // already has everything. Row 99 of group 1 was added to prove that the panel leaves other
    // groups out.
    Receive(MSG_ACTIVITY_INFO_RES, List({info}));
    if (festival) {
      FestivalState(0, states);
    } else {
      OnePayState(states);
    }
    ActivityOnePayUIModule panel(festival ? Page("OnePayContainer") : widget_tools::Child(activityWindow, "ActivityContainer/OnePayContainer"), type);
    panel.SetVisible(true);
    ASSERT_EQ(panel.GetItemList().size(), std::size(rows)) << "group 0 only";
    std::vector<std::string> names;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
      const Row& r = rows[i];
      SCOPED_TRACE(r.what);
      // The item list keeps the order in which the rows were sent, while the grid sorts them, so
      // index i here still matches rows[i].
      const ActivityOnePayItemWidget& w = *panel.GetItemList()[i];
      EXPECT_EQ(FestShown(w.GetGoButton()), r.go);
      EXPECT_EQ(FestShown(w.GetGetButton()), r.get);
      EXPECT_EQ(FestShown(w.GetRwdObj()), r.done);
      EXPECT_EQ(FestShown(w.GetTimesLabel()), !r.done);
      EXPECT_EQ(FestText(w.GetTargetLabel()), r.label);
      EXPECT_EQ(w.GetGameObject()->name(), std::to_string(r.key));
      // The exchange rows were sent without things, so their single visible reward is the 25
      // points; single-charge rows show their two things.
      EXPECT_EQ(FestVisible(w.GetRewardItemList()), festival ? 1u : 2u) << "the exchange shows its points";
      // The counts are unsigned, so 3 claims against a limit of 2 would wrap to a huge number
      // without this check; the expected remainder is 0.
      const std::uint32_t left = r.had >= r.limit ? 0 : r.limit - r.had;
      // For a limit of 3 with 1 claimed the exchange reads "[000000FF]2/3[-]" and the single
      // charge "left 2/3". A used-up limit of 2 gives a coloured 0 before "/2", or "none 0/2".
      const std::string times = festival ? (r.had >= r.limit ? "[000000ff][EE4545ff]0[-]/" + std::to_string(r.limit) + "[-]"
                                                             : "[000000FF]" + std::to_string(left) + "/" + std::to_string(r.limit) + "[-]")
                                         : (r.had >= r.limit ? "none 0/" : "left " + std::to_string(left) + "/") + std::to_string(r.limit);
      EXPECT_EQ(FestText(w.GetTimesLabel()), times);
      names.push_back(w.GetGameObject()->name());
    }
    // Keys run from high to low: the open claim first, then the finished row that still has one,
    // then the unpaid rows, and the finished row without a claim last.
    EXPECT_EQ(FestOrder(panel.GetGrid()), (std::vector<std::string>{"99700", "89940", "0", "-300", "-10060"}));
    EXPECT_TRUE(panel.IsHaveRedPoint()) << "the open claim";

    // A claim of the open row: the request names it.
    ASSERT_TRUE(engine::UIDriver::Click(panel.GetItemList()[2]->GetGetButton()->gameObject()));
    // Index 2 in the item list is the row sent with id 3, though the grid puts it first. Exactly
    // one frame may go out for the click.
    const std::vector<SentFrame> sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    if (festival) {
      EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_FESTIVALPAY_GETRWD_REQ));
      EXPECT_EQ(Parse<pb::MsgFestivalPayGetRwdReq>(sent[0]).rwdid(), 3u);
      EXPECT_EQ(Parse<pb::MsgFestivalPayGetRwdReq>(sent[0]).rwdtype(), 0u);
      // Three claims against the limit of 3 finish the row, so the done mark has to replace the
      // get button without the panel being reopened.
      FestivalState(0, {{3, 0, 3}});
    } else {
      EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_ONEPAY_GETRWD_REQ));
      EXPECT_EQ(Parse<pb::MsgOnePayGetRwdReq>(sent[0]).rwdid(), 3u);
      OnePayState({{3, 0, 3}});
    }
    EXPECT_TRUE(FestShown(panel.GetItemList()[2]->GetRwdObj())) << "the push refreshes the open panel";
    // Row 2 was pushed earlier with an open claim above its limit; it must not keep the red mark
    // lit once row 3 is finished.
    EXPECT_FALSE(panel.IsHaveRedPoint());

    // Fewer rows: the surplus ones hide and stay.
    Receive(MSG_ACTIVITY_INFO_RES, List({Activity(static_cast<std::uint32_t>(type), true, 1, {FestRow(0, 1, {}, 0.99f, 1, 1)})}));
    // The one row sent above has 1 as both its second and third condition, so its limit is 1 for
    // either kind.
    if (festival) {
      FestivalState(0, {});
    } else {
      OnePayState({});
    }
    // Five widgets remain for one row of data: the list does not shrink, so a maintainer must not
    // take its size for the number of rows on screen.
    EXPECT_EQ(panel.GetItemList().size(), std::size(rows));
    EXPECT_TRUE(panel.GetItemList()[0]->GetGameObject()->activeSelf());
    EXPECT_FALSE(panel.GetItemList()[1]->GetGameObject()->activeSelf());
    panel.SetVisible(false);
  }
}

// Each panel flies out its own answers only: the row's things for a single charge, the row's
// points for the exchange, nothing for a row the activity no longer holds.
TEST_F(FestivalPanelsTest, AClaimAnswerFliesOutOnlyOnThePanelOfItsKind) {
  // Both activities hold a row 1 in group 0, so an answer taken by the wrong panel would find a
  // row and fly something out. The expected zeros therefore test the filtering by kind and not a
  // failed lookup.
  Receive(MSG_ACTIVITY_INFO_RES, List({Activity(28, true, 1, {FestRow(0, 1, {Thing(2, 10), Thing(1, 500)}, 0.99f, 1)}),
                                       Activity(29, true, 1, {FestRow(0, 1, {}, 0.99f, 60, 5)})}));
  struct Case {
    const char* what;
    A panel;
    bool festivalAnswer;
    std::uint32_t id;
    std::size_t flown;
  };
  // The panels reach the row data and the conversion of things through ports, which this test
  // wires itself to the real activity manager and tool.
  RewardPorts::Instance().getAtyMsgRwdItem = [](std::uint32_t type, std::uint32_t group, std::uint32_t id) {
    return ActivityInfoMgr::Instance().GetAtyMsgRwdItem(type, group, id);
  };
  EvolvedTrailRewardRoute::Instance().activityThingRewards = [](const google::protobuf::RepeatedPtrField<pb::MsgActivityThingRewardItem>& things) {
    std::vector<RewardItem> items;
    for (const pb::MsgActivityThingRewardItem& thing : things) {
      // A thing that converts to no item is left out, so the number flown can be lower than the
      // number of things in the row.
      if (auto item = ActivityTool::GetAtyThingToRewardItem(thing)) items.push_back(*item);
    }
    return items;
  };
  // The last column follows from the rows sent above: two things fly out for the single charge,
  // one points item for the exchange, and nothing for a foreign answer or for id 9, which is not
  // listed.
  const Case cases[] = {
      {"single charge", A::eATYT_OnePay, false, 1, 2},
      {"a festival answer on the single-charge panel", A::eATYT_OnePay, true, 1, 0},
      {"exchange", A::eATYT_FestivalPay, true, 1, 1},
      {"a single-charge answer on the exchange", A::eATYT_FestivalPay, false, 1, 0},
      {"an exchange row no longer listed", A::eATYT_FestivalPay, true, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ActivityOnePayUIModule panel(c.panel == A::eATYT_FestivalPay ? Page("OnePayContainer")
                                                                : widget_tools::Child(activityWindow, "ActivityContainer/OnePayContainer"),
                                 c.panel);
    panel.SetVisible(true);
    RewardFlyUI* fly = RewardFlyUI::Instance();
    ASSERT_NE(fly, nullptr);
    // The fly window is one shared instance and keeps its queue between cases, so each case is
    // measured by the difference and not by the total.
    const std::size_t before = fly->GetQueuedCount();
    if (c.festivalAnswer) {
      pb::MsgFestivalPayGetRwdRes res;
      res.set_rwdtype(0);
      res.set_rwdid(c.id);
      Receive(MSG_FESTIVALPAY_GETRWD_RES, res);
    } else {
      pb::MsgOnePayGetRwdRes res;
      res.set_rwdid(c.id);
      res.set_getnumber(1);
      Receive(MSG_ONEPAY_GETRWD_RES, res);
    }
    EXPECT_EQ(fly->GetQueuedCount() - before, c.flown);
    // The panel is hidden before the next case builds another one on the same container.
    panel.SetVisible(false);
  }
}

// Festival reward rows by their claims and the points held.
TEST_F(FestivalPanelsTest, FestivalRowsAreSoldOutAtTheirLimitClaimableWithThePointsAndSortByTheirSignedKeys) {
  // With 50 points held, the rows of group 1 asking for 10 or 20 can be claimed and the one asking
  // for 100 cannot. In these rows the first condition is the price in points and the second the
  // limit.
  Points(50);
  Receive(MSG_ACTIVITY_INFO_RES,
          List({Activity(29, true, 1,
                         {FestRow(0, 1, {}, 0.99f, 60, 5), Reward(1, 1, {Thing(1, 100)}, 10, 3), Reward(1, 2, {Thing(1, 100)}, 10, 3),
                          Reward(1, 3, {Thing(2, 5)}, 100, 1),
                          Reward(1, 4, {Thing(1, 1), Thing(1, 2), Thing(1, 3), Thing(1, 4), Thing(1, 5), Thing(1, 6)}, 20, 2),
                          Reward(1, 5, {Thing(2, 1)}, 10, 2), Reward(2, 6, {Thing(2, 1)}, 1, 1)})}));
  // Rows 3 and 4 are left out on purpose: a row without a reported state counts as never claimed,
  // which the expected "1/1" and "2/2" confirm.
  FestivalState(1, {{1, 0, 3}, {2, 1, 1}, {5, 0, 4}});
  ActivityFestivalUIModule panel(Page("FestivalContainer"), A::eATYT_FestivalPay, 1);
  panel.SetVisible(true);
  struct Row {
    const char* what;
    bool go, get, soldOut;
    const char* times;
    std::int64_t key;
    std::size_t rewards;
  };
  // The key is 100000 if the points suffice, minus 1000000 if sold out, minus the row id. Row 1 is
  // both: -1000000 + 100000 - 1 = -900001. Row 3 has neither and gets -3. Row 4 carries six
  // rewards but has four widgets to show them.
  const Row rows[] = {
      {"limit 3 claimed 3", false, false, true, "[000000ff][EE4545ff]0[-]/3[-]", -1000000 + 100000 - 1, 1},
      {"limit 3 claimed 1", false, true, false, "[000000FF]2/3[-]", 100000 - 2, 1},
      {"short of points", true, false, false, "[000000FF]1/1[-]", -3, 1},
      {"six rewards", false, true, false, "[000000FF]2/2[-]", 100000 - 4, 4},
      {"claimed above a lowered limit", false, false, true, "[000000ff][EE4545ff]0[-]/2[-]", -1000000 + 100000 - 5, 1},
  };
  ASSERT_EQ(panel.GetItemList().size(), std::size(rows)) << "its own group only";
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.what);
    const ActivityFestivalItemWidget& w = *panel.GetItemList()[i];
    EXPECT_EQ(FestShown(w.GetGoButton()), r.go);
    EXPECT_EQ(FestShown(w.GetGetButton()), r.get);
    EXPECT_EQ(FestShown(w.GetRwdObj()), r.soldOut);
    EXPECT_EQ(FestShown(w.GetTimesLabel()), !r.soldOut);
    EXPECT_EQ(FestText(w.GetTimesLabel()), r.times);
    EXPECT_EQ(w.GetGameObject()->name(), std::to_string(r.key));
    std::size_t shown = 0;
    for (std::size_t k = 0; k < ActivityFestivalItemWidget::kRewardCount; ++k) shown += w.GetRewardWidget(k)->IsVisible() ? 1 : 0;
    EXPECT_EQ(shown, r.rewards);
    ASSERT_NE(w.GetPayItem(), nullptr);
  }
  // The order is numeric, from high to low. Compared as text, "-900005" would come before
  // "-900001" and "-3", so the negative keys are what tells the two kinds of sorting apart.
  EXPECT_EQ(FestOrder(panel.GetGrid()), (std::vector<std::string>{"99998", "99996", "-3", "-900001", "-900005"}));
  // The raw text still holds the colour codes, as the table above expects; the printed text has
  // them removed.
  EXPECT_EQ(panel.GetItemList()[1]->GetTimesLabel()->printedText(), "2/3") << "the label reads the client's own colours";
  EXPECT_TRUE(panel.IsHaveRedPoint());

  // The get button asks first; only yes sends the claim.
  ASSERT_TRUE(engine::UIDriver::Click(panel.GetItemList()[1]->GetGetButton()->gameObject()));
  // The click has only raised the question so far, so no frame may have gone out.
  EXPECT_TRUE(TakeSent().empty());

  // The push names rows 2 to 4 only. Rows 1 and 5 have to keep the claims reported earlier,
  // because the 100000 points sent next would otherwise make them claimable and light the red
  // mark.
  FestivalState(1, {{2, 0, 3}, {3, 0, 1}, {4, 0, 2}});
  EXPECT_TRUE(FestShown(panel.GetItemList()[1]->GetRwdObj())) << "the push refreshes the open page";
  Points(100000);
  EXPECT_FALSE(panel.IsHaveRedPoint()) << "every row sold out, whatever the points";
  panel.SetVisible(false);
}

// Adds the real window on top of the bare templates, loaded and initialised but not shown. Tests
// can push data to it while it is closed and call Show themselves when they need it visible.
class FestivalWindowTest : public FestivalPanelsTest {
 protected:
  void SetUp() override {
    FestivalPanelsTest::SetUp();
    ui = Activity2UI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
    // Loading gets two frames to finish before Init, which needs the template's tab and page
    // containers; the first test asserts that the tab container is there.
    clock.StepFrames(2);
    ui->Init();
  }
  Activity2TabContainer& Tabs() { return *ui->GetTabContainer(); }
  // Joins each tab's object name and its label. The name is the type times 10000 plus the group,
  // so type 29 with group 1 gives "290001".
  std::vector<std::string> TabNames() {
    std::vector<std::string> names;
    for (const auto& tab : Tabs().GetActivityTabWidets(A::eATYT_FestivalPay)) {
      names.push_back(tab->GetGameObject()->name() + ":" + FestText(tab->GetSelectLabel()));
    }
    return names;
  }
  // One flag per page in group order, so a single comparison shows both which page is open and
  // that the others are hidden.
  std::vector<bool> PagesShown() {
    std::vector<bool> shown;
    for (const auto& page : ui->GetActivityModule(A::eATYT_FestivalPay)) shown.push_back(page->IsVisible());
    return shown;
  }
  std::vector<bool> TabsSelected() {
    std::vector<bool> selected;
    for (const auto& tab : Tabs().GetActivityTabWidets(A::eATYT_FestivalPay)) selected.push_back(tab->IsSelected());
    return selected;
  }

  Activity2UI* ui = nullptr;
};

TEST_F(FestivalWindowTest, GroupsZeroOneAndThreeMakeFourTabsAndPagesNamedByTheGroupTexts) {
  ASSERT_NE(ui->GetTabContainer(), nullptr) << "the template is loaded";
  // The highest group decides the count: groups 0, 1 and 3 make four tabs, 0 to 3. Group 2 has no
  // row but still gets its tab and its text, while group 3 has a row and no text.
  Receive(MSG_ACTIVITY_INFO_RES, List({FestTexts(Activity(29, true, 1, {FestRow(0, 1, {}, 0.99f, 60, 5), Reward(1, 2, {Thing(1, 5)}, 10, 1),
                                                                    Reward(3, 3, {Thing(1, 5)}, 10, 1)}),
                                                 {"Exchange", "Gifts", "Treasures"})}));
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"290000:Exchange", "290001:Gifts", "290002:Treasures", "290003:"}))
      << "a group without a text gets an empty name";
  Receive(MSG_ACTIVITY_INFO_RES, List({FestTexts(Activity(29, true, 1, {FestRow(0, 1, {}, 0.99f, 60, 5), Reward(1, 2, {Thing(1, 5)}, 10, 1),
                                                                    Reward(3, 3, {Thing(1, 5)}, 10, 1)}),
                                                 {"[ff0000]Exchange[-]", "Gifts", "Treasures"})}));
  // The printed text equals the raw one, so the brackets sent by the server are shown literally,
  // unlike the colour codes the client adds to its own labels.
  EXPECT_EQ(Tabs().GetActivityTabWidet(A::eATYT_FestivalPay, 0)->GetSelectLabel()->printedText(), "[ff0000]Exchange[-]")
      << "a server text is no markup";
  const auto& pages = ui->GetActivityModule(A::eATYT_FestivalPay);
  ASSERT_EQ(pages.size(), 4u);
  // Page 0 is the exchange and uses the single-charge panel class; the pages from 1 up are
  // festival panels that carry their group as index.
  EXPECT_NE(dynamic_cast<ActivityOnePayUIModule*>(pages[0].get()), nullptr);
  for (std::size_t k = 1; k < pages.size(); ++k) {
    const auto* page = dynamic_cast<ActivityFestivalUIModule*>(pages[k].get());
    ASSERT_NE(page, nullptr) << k;
    EXPECT_EQ(page->GetIndex(), static_cast<std::int32_t>(k));
  }
  EXPECT_TRUE(pages[2]->IsVisible() == false);
  EXPECT_EQ(ui->GetTabType(), A::eATYT_FestivalPay) << "the festival pay type from creation";

  // Selecting group 5 of four pages shows page 0 and marks no tab.
  Tabs().ShowTabInfo(A::eATYT_FestivalPay, 5);
  // An index out of range is handled differently by the two sides: the pages fall back to the
  // first, but the tab strip selects nothing.
  EXPECT_EQ(PagesShown(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(TabsSelected(), (std::vector<bool>{false, false, false, false}));
  Tabs().ShowTabInfo(A::eATYT_FestivalPay, 2);
  EXPECT_EQ(PagesShown(), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(TabsSelected(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(FestivalWindowTest, ATypeWithoutAGroupAboveZeroGetsNoTabsOrPagesAndBothHints) {
  // Only group 0 has a row here. The exchange page alone is not enough to build the strip, so tabs
  // and pages both stay empty and each container gives its own hint.
  Receive(MSG_ACTIVITY_INFO_RES, List({Activity(29, true, 1, {FestRow(0, 1, {}, 0.99f, 60, 5)})}));
  EXPECT_TRUE(Tabs().GetActivityTabWidets(A::eATYT_FestivalPay).empty());
  EXPECT_TRUE(ui->GetActivityModule(A::eATYT_FestivalPay).empty());
  // The order matters in this comparison: the hint for the pages comes before the one for the
  // tabs.
  EXPECT_EQ(hints, (std::vector<std::string>{"no page rewards eATYT_FestivalPay", "no tab rewards eATYT_FestivalPay"}));
  hints.clear();
  // This activity has a row in group 1 and would get tabs if it were open. It is skipped without
  // hints, which is why the list was cleared just before.
  Receive(MSG_ACTIVITY_INFO_RES, List({Activity(29, false, 1, {Reward(1, 2, {}, 10, 1)})}));
  EXPECT_TRUE(ui->GetActivityModule(A::eATYT_FestivalPay).empty()) << "a closed activity is skipped";
  EXPECT_TRUE(hints.empty());
}

TEST_F(FestivalWindowTest, TheRedMarksFollowThePagesWhileTheWindowIsClosed) {
  Receive(MSG_ACTIVITY_INFO_RES, List({Activity(29, true, 1, {FestRow(0, 1, {}, 0.99f, 60, 5), Reward(1, 2, {Thing(1, 5)}, 10, 1)})}));
  ASSERT_FALSE(ui->IsVisible());
  EXPECT_FALSE(ui->IsHaveRedPoint());
  // Row 1 of the exchange now has one open claim, so page 0 and its tab turn red, while group 1
  // still lacks the points.
  FestivalState(0, {{1, 1, 0}});
  EXPECT_EQ(ui->IsHaveRedPoint(A::eATYT_FestivalPay), (std::vector<bool>{true, false}));
  EXPECT_TRUE(Tabs().GetActivityTabWidet(A::eATYT_FestivalPay, 0)->IsRedSprite());
  EXPECT_FALSE(Tabs().GetActivityTabWidet(A::eATYT_FestivalPay, 1)->IsRedSprite());
  // The row asks for 10 points, so holding exactly that many is enough. The empty push for group 1
  // reports no claims and must leave the row claimable.
  Points(10);
  FestivalState(1, {});
  EXPECT_TRUE(Tabs().GetActivityTabWidet(A::eATYT_FestivalPay, 1)->IsRedSprite()) << "the points reach the row";
  // One claim of five is used and none is open. The mark goes out although four are left, because
  // the exchange's mark follows open claims and not the remaining limit.
  FestivalState(0, {{1, 0, 1}});
  EXPECT_FALSE(Tabs().GetActivityTabWidet(A::eATYT_FestivalPay, 0)->IsRedSprite());
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(FestivalWindowTest, ShowWithoutAScriptScreenOpensTheExchangeAndAClosedWindowIgnoresATabRequest) {
  Receive(MSG_ACTIVITY_INFO_RES, List({Activity(29, true, 1, {FestRow(0, 1, {}, 0.99f, 60, 5), Reward(1, 2, {Thing(1, 5)}, 10, 1)})}));
  ui->Show();
  // Opening takes several frames, so visibility, type and selection can be checked only after the
  // clock has been stepped.
  clock.StepFrames(10);
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetTabType(), A::eATYT_FestivalPay);
  EXPECT_EQ(ui->GetTabIndex(), 0);
  EXPECT_EQ(PagesShown(), (std::vector<bool>{true, false}));
  EXPECT_EQ(TabsSelected(), (std::vector<bool>{true, false}));

  ASSERT_TRUE(engine::UIDriver::Click(Tabs().GetActivityTabWidet(A::eATYT_FestivalPay, 1)->GetGameObject()));
  // The click switches page and tab at once, without stepping the clock, yet the window's own tab
  // index stays at the value it was opened with.
  EXPECT_EQ(PagesShown(), (std::vector<bool>{false, true}));
  EXPECT_EQ(ui->GetTabIndex(), 0) << "a click moves only the strip's selection";

  ui->SetVisible(false, false);
  clock.StepFrames(10);
  ASSERT_FALSE(ui->IsVisible());
  // Closing resets the type to none, and in that state the tab request below has no effect even
  // after ten frames; a plain Show is needed to open the window again.
  EXPECT_EQ(ui->GetTabType(), A::eATT_None);
  ui->ShowUIByTabType(A::eATYT_FestivalPay, 1);
  clock.StepFrames(10);
  EXPECT_FALSE(ui->IsVisible()) << "ignored once closed";
  ui->Show();
  clock.StepFrames(10);
  EXPECT_TRUE(ui->IsVisible()) << "Show's own opening reopens it";
}

}  // namespace
