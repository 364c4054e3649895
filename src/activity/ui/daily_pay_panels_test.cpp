// The daily pay, daily gift, daily single-pay, month card and partner offer panels on the shipped
// window template, fed by the managers' pushes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/daily/daily_gift_reward_mgr.h"
#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/daily_pay_reward_mgr.h"
#include "activity/manager/miraso_reward_mgr.h"
#include "activity/stamina/stamina_test_support.h"
#include "activity/ui/activity_daily_one_pay_ui_module.h"
#include "activity/ui/activity_daily_one_three_six_reward_ui_module.h"
#include "activity/ui/activity_daily_pay_reward_ui_module.h"
#include "activity/ui/activity_miraso_reward_ui_module.h"
#include "activity/ui/activity_month_card_ui_module.h"
#include "config/framework/config_utility.h"
#include "config/tables/charge_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_item_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ui.h"
#include "proto/pay_activity.pb.h"
#include "proto/store.pb.h"
#include "proto/welfare.pb.h"
#include "store/card/month_card_mgr.h"
#include "store/manager/charge_mgr.h"
#include "store/ui/official_pay_ui.h"
#include "store/ui/store_month_card_item_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

using namespace activity_test;

// These are the activity type numbers as the pushed lists carry them.
constexpr std::uint32_t kDailyPay = 9;
constexpr std::uint32_t kDailyGift = 10;
constexpr std::uint32_t kPartner = 3;
// One species id ties the test data together: the pet row, the pet reward in box 5, and the
// choose-one and pet item rows that lead to a pet.
constexpr std::int32_t kSpecies = 7;

// Reads the object's own flag only, so a hidden parent does not change the answer.
bool Shown(const engine::GameObject* go) { return go != nullptr && go->activeSelf(); }
// A missing label gives a text that no expectation uses, so the comparison fails with a readable
// message instead of a crash.
std::string Text(const engine::UILabel* label) { return label != nullptr ? label->text() : "<none>"; }
// The panels keep a fixed set of icons and hide the unused ones, so the list's size says nothing
// about how many rewards are on show.
std::size_t VisibleRewards(const std::vector<std::unique_ptr<RewardItemWidget>>& list) {
  std::size_t n = 0;
  for (const auto& w : list) n += w->IsVisible() ? 1 : 0;
  return n;
}

// Gives each test the managers, the window and small config tables, with the partner's charge row
// as the default. Tests that need other charge rows replace that table through Charge.
class DailyPayPanelsTest : public stamina_test::StaminaFixture {
 protected:
  void SetUp() override {
    // Clicking a box can open the reward preview and a claim's answer starts the fly-out, so both
    // window types are registered ahead of the base setup.
    UIMgr::Instance().RegisterUIType<RewardUI>();
    UIMgr::Instance().RegisterUIType<RewardFlyUI>();
    StaminaFixture::SetUp();
    UILogicToolMgr::Instance().Init();
    ActivityInfoMgr::Instance().Init();
    ChargeMgr::Instance().Init();
    MonthCardMgr::Instance().Init();
    DailyPayRewardMgr::Instance().Init();
    DailyGiftRewardMgr::Instance().Init();
    MirasoRewardMgr::Instance().Init();
    // The window is made after the managers are initialised and before any test builds a panel on
    // its containers.
    window = ActivityWindow(uiRoot);
    ASSERT_NE(window, nullptr);
    // The progress text takes the pay days and then the box count, so two days read "2 of 5 days".
    Messages("ActivityDailyPayRewardUIModule_1\t{0} of {1} days\nMoneyFormat\t{0}\n");
    Charge("7\teCIT_MirasoReward\t601\t30\t4.99\t0\t0\tPartner\tPartner\tp\n");
    auto pet = std::make_shared<PetConfig>();
    pet->ID = kSpecies;
    pet->Name = "Kindle";
    PetConfigMgr::Instance().config.Set(kSpecies, pet);
    // The four rows cover the ways a choice can lead to a pet: row 1 is an item only, row 2 names
    // pet 7 directly, row 3 goes through pet item 70001, and row 4 names pet item 70009, which the
    // pet item table lacks.
    ConfigUtility::FilleConfig<std::uint32_t, ChooseRewardConfig>(
        "n\nID\tPetItem\tPetId\tItemId\tItemNumber\n1\t0\t0\t1001\t10\n2\t0\t7\t0\t1\n3\t70001\t0\t0\t1\n4\t70009\t0\t0\t1\n",
        ChooseRewardConfigMgr::Instance().config, "choosereward");
    // Only 70001 is defined, and it leads to pet 7. Adding 70009 would undo the missing-item case.
    ConfigUtility::FilleConfig<std::uint32_t, PetItemConfig>("n\nID\tIsEgg\tPetId\tIsShiny\n70001\t0\t7\t0\n",
                                                             PetItemConfigMgr::Instance().config, "PetItem");
    pay = OfficialPayUI::Instance();
    ASSERT_NE(pay, nullptr);
    (void)TakeSent();
  }
  // Managers are released in reverse order of their Init calls, then the tables are emptied, since
  // these singletons outlive the test.
  void TearDown() override {
    MirasoRewardMgr::Instance().Release();
    DailyGiftRewardMgr::Instance().Release();
    DailyPayRewardMgr::Instance().Release();
    MonthCardMgr::Instance().Release();
    ChargeMgr::Instance().Release();
    ActivityInfoMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    ChargeConfigMgr::Instance().config.Clear();
    PetConfigMgr::Instance().config.Clear();
    ChooseRewardConfigMgr::Instance().config.Clear();
    PetItemConfigMgr::Instance().config.Clear();
    StaminaFixture::TearDown();
  }
  // Replaces the whole table, so a test sees only the rows it passes. Each row has to end with a
  // newline and follow the column order of the header below.
  static void Charge(const std::string& rows) {
    ChargeConfigMgr::Instance().config.Clear();
    ConfigUtility::FilleConfig<std::uint32_t, ChargeConfig>(
        "n\nID\tChargeType\tChargePointID\tPrice\tPrice_EN\tDiamond\tParam1\tName\tName_EN\tProductId\n" + rows,
        ChargeConfigMgr::Instance().config, "charge");
  }
  engine::GameObject* Container(const std::string& name) { return widget_tools::Child(window, "ActivityContainer/" + name); }
  // The paid-today flag follows from the count: zero days means not paid today. Each push replaces
  // the claimed boxes, so ids from an earlier call do not linger.
  static void PayDays(std::uint32_t n, std::vector<std::uint32_t> claimed) {
    pb::MsgDailyPayRewardInfoSync sync;
    sync.set_istodaypay(n > 0 ? 1 : 0);
    sync.set_totalpaycnt(n);
    for (std::uint32_t id : claimed) sync.add_getrwdid(id);
    Receive(MSG_DAILYPAYREWARD_INFO_SYNC, sync);
  }
  // Boxes 1 to 5 with ids 11 to 15; the fifth holds a shiny pet and four more things.
  static pb::MsgActivityInfo DailyPayActivity(bool withDayFive = true) {
    pb::MsgActivityInfo a = Activity(kDailyPay, true);
    // Box d gets id 10 + d, an amount of 100 * d and a condition of d days. Box 2 is id 12 with
    // 200 at two days, so each of these boxes can be told apart by its reward.
    for (std::uint32_t d = 1; d <= 4; ++d) *a.add_msgatyrwditem() = Reward(0, 10 + d, {Thing(1, 100 * d)}, static_cast<float>(d));
    // Leaving the fifth box out lets a test see what the panel does without the entry its pet
    // comes from.
    if (withDayFive) {
      *a.add_msgatyrwditem() =
          Reward(0, 15, {Thing(5, kSpecies, 1), Thing(1, 500), Thing(2, 50), Thing(6, 1001, 2), Thing(6, 1002, 3)}, 5);
    }
    return a;
  }
  bool Sent(MsgTypes type) {
    for (const SentFrame& f : TakeSent()) {
      if (f.type == static_cast<std::uint32_t>(type)) return true;
    }
    return false;
  }

  engine::GameObject* window = nullptr;
  // The tests read the last requested charge row from here. It is null until a purchase gets
  // through, so null checks have to come before the first purchase.
  OfficialPayUI* pay = nullptr;
};

// A box is open once its id is claimed and selected while it is reached but unclaimed. The red
// point is on as long as some box is selected.
TEST_F(DailyPayPanelsTest, TheDailyPayBoxesFollowThePayDaysAndTheClaimedBoxes) {
  Receive(MSG_ACTIVITY_INFO_RES, List({DailyPayActivity()}));
  ActivityDailyPayRewardUIModule panel(Container("DailyPayRewardContainer"));
  panel.SetVisible(true);
  ASSERT_EQ(panel.GetBoxList().size(), 5u);
  EXPECT_EQ(Text(panel.GetPetNameLabel()), "Kindle");
  EXPECT_EQ(VisibleRewards(panel.GetRewardItemList()), 4u) << "five things, four icons";
  // Both vectors run from box 1 to box 5, and "bar" is the pay days divided by five, capped at 1.
  struct Case {
    const char* what;
    std::uint32_t n;
    std::vector<std::uint32_t> claimed;
    std::vector<bool> open, selected;
    float bar;
    bool red;
  };
  // Seven days reach all five boxes; box 2 is claimed, so 1, 3, 4 and 5 are selected, and 7 / 5 is
  // cut to 1.0. With one day and box 3 claimed, box 3 still opens and the bar is 0.2. After four
  // days with four claims, box 5 is not reached, so there is no red point.
  const Case cases[] = {
      {"no pay day", 0, {}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0.0f, false},
      {"seven days, box 2 claimed", 7, {12}, {0, 1, 0, 0, 0}, {1, 0, 1, 1, 1}, 1.0f, true},
      {"box 3 claimed before box 1, one day", 1, {13}, {0, 0, 1, 0, 0}, {1, 0, 0, 0, 0}, 0.2f, true},
      {"days 1 to 4 claimed, four days", 4, {11, 12, 13, 14}, {1, 1, 1, 1, 0}, {0, 0, 0, 0, 0}, 0.8f, false},
      {"every box claimed", 5, {11, 12, 13, 14, 15}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PayDays(c.n, c.claimed);
    // The label is not capped as the bar is: seven days read "7 of 5 days".
    EXPECT_EQ(Text(panel.GetProgressLabel()), std::to_string(c.n) + " of 5 days");
    for (std::size_t d = 0; d < 5; ++d) {
      EXPECT_EQ(panel.GetBoxList()[d]->IsOpenShown(), c.open[d]) << "box " << d + 1;
      EXPECT_EQ(panel.GetBoxList()[d]->IsSelectShown(), c.selected[d]) << "box " << d + 1;
    }
    ASSERT_NE(panel.GetProgressBar(), nullptr);
    EXPECT_FLOAT_EQ(panel.GetProgressBar()->value(), c.bar) << "seven of five shows full";
    EXPECT_EQ(panel.IsHaveRedPoint(), c.red);
  }
  // Called on the class, not the panel, so the pet comes from the pushed activity data. Thing(5,
  // 7, 1) gives species 7 and the shiny type.
  const auto pet = ActivityDailyPayRewardUIModule::GetDayFivePet();
  ASSERT_TRUE(pet.has_value());
  EXPECT_EQ(pet->first, static_cast<std::uint32_t>(kSpecies));
  EXPECT_EQ(pet->second, ePetType::ePT_Shiny) << "the pet reward's type";

  Receive(MSG_ACTIVITY_INFO_RES, List({Activity(kDailyPay, false)}));
  EXPECT_FALSE(panel.IsHaveRedPoint()) << "a closed activity";
  panel.SetVisible(false);
}

// The path matches no child of the window, so the panel has to work with no widgets at all.
// Opening, a push while open, and closing must each get by without them.
TEST_F(DailyPayPanelsTest, TheDailyPayPanelWithoutItsContainerOpensRefreshesAndCloses) {
  Receive(MSG_ACTIVITY_INFO_RES, List({DailyPayActivity()}));
  ActivityDailyPayRewardUIModule panel(Container("NoDailyPayContainer"));
  EXPECT_TRUE(panel.GetBoxList().empty());
  panel.SetVisible(true);
  // Three days with box 1 claimed leave boxes 2 and 3 to claim, which is enough for the red point.
  PayDays(3, {11});
  EXPECT_TRUE(panel.IsHaveRedPoint()) << "the state still counts without the widgets";
  panel.SetVisible(false);
}

// A click sends a claim only for a box that is reached and unclaimed; otherwise it opens a preview
// of that box. Neither the click nor the claim's answer marks the box as claimed, as that state
// comes with the info push.
TEST_F(DailyPayPanelsTest, AReachedBoxClaimsAnyOtherPreviewsAndAClaimAnswerFliesOut) {
  Receive(MSG_ACTIVITY_INFO_RES, List({DailyPayActivity()}));
  ActivityDailyPayRewardUIModule panel(Container("DailyPayRewardContainer"));
  panel.SetVisible(true);
  // Two days with box 1 claimed give one box of each kind: box 2 can be claimed, box 1 already is,
  // and box 3 is not reached.
  PayDays(2, {11});
  struct Case {
    std::uint32_t day;
    bool claims;
  };
  for (const Case& c : {Case{2, true}, Case{1, false}, Case{3, false}}) {
    SCOPED_TRACE(c.day);
    ASSERT_TRUE(engine::UIDriver::Click(panel.GetBoxList()[c.day - 1]->GetGameObject()));
    // Taking the frames on each pass keeps the claim of box 2 from being counted for the previews
    // that follow.
    const std::vector<SentFrame> sent = TakeSent();
    if (c.claims) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_DAILYPAYREWARD_GETREWARD_REQ));
      // The request names the reward id, 12 for day 2, and not the day.
      EXPECT_EQ(Parse<pb::MsgDailyPayRewardGetRewardReq>(sent[0]).rwdid(), 10 + c.day);
    } else {
      EXPECT_TRUE(sent.empty()) << "claimed or not reached: a preview";
      ASSERT_NE(RewardUI::Instance(), nullptr);
      ASSERT_EQ(RewardUI::Instance()->GetRwdItemList().size(), 1u);
      // The amounts grow with the day, so 300 proves that the preview of box 3 shows that box and
      // not another.
      EXPECT_EQ(RewardUI::Instance()->GetRwdItemList()[0].number, 100 * c.day) << "the box's own reward";
    }
  }
  // The claim's answer flies the box's rewards out; the box opens only with the next push.
  pb::MsgDailyPayRewardGetRewardRes answer;
  // Id 12 is box 2, whose rewards the fly-out queues as one entry.
  answer.set_rwdid(12);
  Receive(MSG_DAILYPAYREWARD_GETREWARD_RES, answer);
  ASSERT_NE(RewardFlyUI::Instance(), nullptr);
  EXPECT_EQ(RewardFlyUI::Instance()->GetQueuedCount(), 1u);
  EXPECT_FALSE(panel.GetBoxList()[1]->IsOpenShown());

  // Without a day-5 item the boxes keep what they showed.
  Receive(MSG_ACTIVITY_INFO_RES, List({DailyPayActivity(false)}));
  // A normal refresh would close box 1, clear the mark on box 2 and read "0 of 5 days". Without
  // the fifth entry the refresh leaves the old picture, so all three keep the state of two days
  // with box 1 claimed.
  PayDays(0, {});
  EXPECT_TRUE(panel.GetBoxList()[0]->IsOpenShown());
  EXPECT_TRUE(panel.GetBoxList()[1]->IsSelectShown());
  EXPECT_EQ(Text(panel.GetProgressLabel()), "2 of 5 days");
  EXPECT_FALSE(ActivityDailyPayRewardUIModule::GetDayFivePet().has_value());
  panel.SetVisible(false);
}

// A pack's reward id is also the id of its charge row. Buying pack 301 therefore hands row 301 to
// the pay screen, and the bought list uses the same ids.
TEST_F(DailyPayPanelsTest, DailyGiftPacksShowTheirItemsGreyWhenBoughtAndHideBeyondTheList) {
  // Only 301 and 302 have charge rows. The third pack is listed without one and is still shown at
  // first.
  Charge("301\teCIT_DailyGift\t501\t6\t0.99\t0\t0\tS\tS\ts\n302\teCIT_DailyGift\t502\t30\t4.99\t0\t0\tM\tM\tm\n");
  const auto three = List({Activity(kDailyGift, true, 1,
                                    {Reward(0, 301, {Thing(1, 1), Thing(1, 2), Thing(2, 3), Thing(6, 1001, 1), Thing(6, 1002, 1)}),
                                     Reward(0, 302, {Thing(1, 5)}), Reward(0, 303, {Thing(1, 6)})})});
  Receive(MSG_ACTIVITY_INFO_RES, three);
  ActivityDailyOneThreeSixRewardUIModule panel(Container("DailyGiftRewardContainer"));
  panel.SetVisible(true);
  const auto& packs = panel.GetPackList();
  ASSERT_EQ(packs.size(), 3u);
  EXPECT_TRUE(Shown(packs[2]->GetGameObject()));
  // A copy of the list without its last entry leaves 301 and 302, so the third widget has nothing
  // to draw.
  pb::MsgActivityInfoRes two = three;
  two.mutable_msgatyinfos(0)->mutable_msgatyrwditem()->RemoveLast();
  Receive(MSG_ACTIVITY_INFO_RES, two);
  // Marks 302 as bought while the panel is open. The checks below come after both the shorter list
  // and this push.
  pb::MsgDailyGiftRewardInfoSync bought;
  bought.add_rwdid(302);
  Receive(MSG_DAILYGIFTREWARD_INFO_SYNC, bought);
  struct Case {
    std::size_t pack;
    const char* limit;
    bool grey;
    std::size_t rewards;
  };
  // Pack 301 has five things for four icons and is unbought, so it shows "0/1" and four rewards.
  // Pack 302 is bought, so it shows "1/1", is grey and has one reward.
  for (const Case& c : {Case{0, "0/1", false, 4}, Case{1, "1/1", true, 1}}) {
    SCOPED_TRACE(c.pack);
    EXPECT_TRUE(Shown(packs[c.pack]->GetGameObject()));
    EXPECT_EQ(Text(packs[c.pack]->GetLimitLabel()), c.limit);
    EXPECT_EQ(packs[c.pack]->IsGreyed(), c.grey);
    EXPECT_EQ(VisibleRewards(packs[c.pack]->GetRewardItemList()), c.rewards);
  }
  EXPECT_FALSE(Shown(packs[2]->GetGameObject())) << "pack 3 is no entry now: hidden";
  // Pack 301 can still be bought, yet the panel shows no red point for it.
  EXPECT_FALSE(panel.IsHaveRedPoint());

  // The bought pack is clicked first, while the pay screen holds no row, so the null check really
  // tells whether this click did anything.
  ASSERT_TRUE(engine::UIDriver::Click(packs[1]->GetBuyButton()->gameObject()));
  EXPECT_EQ(pay->GetChargeCfg(), nullptr) << "a bought pack does nothing";
  ASSERT_TRUE(engine::UIDriver::Click(packs[0]->GetBuyButton()->gameObject()));
  ASSERT_NE(pay->GetChargeCfg(), nullptr);
  EXPECT_EQ(pay->GetChargeCfg()->ID, 301u);
  panel.SetVisible(false);
}

// The page has its reward widgets and a working button, but a click neither sends a request nor
// opens a purchase.
TEST_F(DailyPayPanelsTest, TheDailySinglePayPageStaysInert) {
  ActivityDailyOnePayUIModule panel(Container("DailyOnePayContainer"));
  panel.SetVisible(true);
  EXPECT_EQ(panel.GetRewardItemList().size(), 2u);
  ASSERT_NE(panel.GetBuyButton(), nullptr);
  ASSERT_TRUE(engine::UIDriver::Click(panel.GetBuyButton()->gameObject()));
  // The click itself was delivered, so the empty record shows that the page does not react to it.
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(pay->GetChargeCfg(), nullptr);
  EXPECT_TRUE(panel.GetBuyButton()->isEnabled()) << "never locked";
  EXPECT_FALSE(panel.IsHaveRedPoint());
}

TEST_F(DailyPayPanelsTest, TheCardsRefreshOnTheCardPushAndBuyTheirChargeRow) {
  // The three rows share one charge type and stand in the order month, forever, honour, which is
  // not the order of the widgets checked below.
  Charge("100\teCIT_Card\t202\t30\t4.99\t300\t1\tMonth\tMonth\tm\n101\teCIT_Card\t203\t198\t29.99\t980\t0\tForever\tForever\tf\n"
         "102\teCIT_Card\t204\t98\t14.99\t980\t2\tHonour\tHonour\th\n");
  ActivityMonthCardUIModule panel(Container("CardContainer"));
  panel.SetVisible(true);
  struct Widget {
    StoreMonthCardItemWidget* widget;
    std::uint32_t row;
  };
  // Each widget must hold its own row: 100 for the month card, 102 for the good month card and 101
  // for the forever card.
  for (const Widget& w : {Widget{panel.GetMonthCardWidget(), 100}, Widget{panel.GetGoodMonthCardWidget(), 102},
                          Widget{panel.GetForeverCardWidget(), 101}}) {
    ASSERT_NE(w.widget, nullptr);
    ASSERT_NE(w.widget->GetChargeConfig(), nullptr) << w.row;
    EXPECT_EQ(w.widget->GetChargeConfig()->ID, w.row);
  }
  engine::GameObject* forever = panel.GetForeverCardWidget()->GetParentGO();
  // This is the state before any card push. It makes the hidden button further down a result of
  // the push.
  EXPECT_TRUE(Shown(widget_tools::Child(forever, "BuyButton")));
  // Only the forever card is reported as bought, so the month card can still be purchased
  // afterwards.
  pb::MsgMonthCardInfoSync cards;
  cards.set_havebuyforevercard(true);
  cards.set_istodaygetforeverdiamond(false);
  Receive(MSG_MONTHCARD_INFO_SYNC, cards);
  EXPECT_FALSE(Shown(widget_tools::Child(forever, "BuyButton"))) << "refreshed by the card push";
  EXPECT_TRUE(Shown(widget_tools::Child(forever, "BuyStateSprite")));

  // The month card's button hands over row 100, unaffected by the forever card's bought state.
  ASSERT_TRUE(engine::UIDriver::Click(widget_tools::Child(panel.GetMonthCardWidget()->GetParentGO(), "BuyButton")));
  ASSERT_NE(pay->GetChargeCfg(), nullptr);
  EXPECT_EQ(pay->GetChargeCfg()->ID, 100u);
  panel.SetVisible(false);
}

// The offer looks used when it was bought today or when the charge table has no partner row. In
// either case a click leaves the pay screen alone.
TEST_F(DailyPayPanelsTest, ThePartnerOfferShowsTodaysPurchaseAndBuysItsRow) {
  Receive(MSG_ACTIVITY_INFO_RES,
          List({Activity(kPartner, true, 1,
                         {Reward(0, 1, {Thing(1, 1), Thing(2, 2), Thing(6, 1001, 1), Thing(6, 1002, 1), Thing(1, 5), Thing(11, 1, 2)})})}));
  ActivityMirasoRewardUIModule panel(Container("MirasoContainer"));
  panel.SetVisible(true);
  EXPECT_EQ(VisibleRewards(panel.GetRewardItemList()), 4u) << "five rewards, four icons";
  // "limit" counts only today's purchase, while "used" also covers the missing row, so "0/1" can
  // go with a used look.
  struct Case {
    const char* what;
    bool bought, row;
    const char* limit;
    bool used;
  };
  // The purchases last: the pay screen keeps the last row it was asked for.
  const Case cases[] = {
      {"bought today", true, true, "1/1", true},
      {"no partner row", false, false, "0/1", true},
      {"offered", false, true, "0/1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The table is replaced before the state push, so the refresh caused by that push already sees
    // the new rows. The case without a partner row still has a diamond row, so the table is not
    // empty.
    Charge(c.row ? "7\teCIT_MirasoReward\t601\t30\t4.99\t0\t0\tPartner\tPartner\tp\n" : "1\teCIT_Diamond\t101\t6\t0.99\t60\t0\tD\tD\td\n");
    pb::MsgMirasoRewardInfoSync state;
    state.set_istodaybuyed(c.bought);
    Receive(MSG_MIRASO_REWARD_INFO_SYNC, state);
    EXPECT_EQ(Text(panel.GetBuyLimitLabel()), c.limit);
    EXPECT_EQ(panel.IsUsedLook(), c.used);
    // The button takes the click even when the offer looks used. The refusal is in the handler's
    // outcome, not in a disabled button.
    ASSERT_TRUE(engine::UIDriver::Click(panel.GetBuyButton()->gameObject()));
    if (c.used) {
      EXPECT_EQ(pay->GetChargeCfg(), nullptr);
    } else {
      ASSERT_NE(pay->GetChargeCfg(), nullptr);
      EXPECT_EQ(pay->GetChargeCfg()->ID, 7u);
    }
    // The red point stays off in each case, including the one where the offer can be bought.
    EXPECT_FALSE(panel.IsHaveRedPoint());
  }
  panel.SetVisible(false);
}

// Button i looks at the i-th choose-one row of the partner's reward and gives a species only if
// that row leads to a pet, directly or through a pet item.
TEST_F(DailyPayPanelsTest, ThePetInfoButtonsFollowTheChooseOneRows) {
  struct Case {
    const char* what;
    pb::MsgActivityThingRewardItem choose;
    std::vector<std::optional<std::uint32_t>> species;  // buttons 1 to 3
  };
  // Thing(11, 1, 2) lists rows 1 and 2: row 1 has no pet, row 2 names pet 7, and button 3 has no
  // row. Thing(11, 3, 4, 2) goes through pet item 70001 to pet 7, then finds no entry for 70009,
  // then reaches pet 7 directly.
  const Case cases[] = {
      {"an item-only row and a pet row", Thing(11, 1, 2), {std::nullopt, 7u, std::nullopt}},
      {"a pet item row, one with a missing pet item, a pet row", Thing(11, 3, 4, 2), {7u, std::nullopt, 7u}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A plain reward stands before the choose-one entry, so the entry has to be found by its kind
    // and not taken as the first thing.
    Receive(MSG_ACTIVITY_INFO_RES, List({Activity(kPartner, true, 1, {Reward(0, 1, {Thing(1, 1), c.choose})})}));
    // Buttons count from 1 and the expected values from 0, hence i - 1.
    for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(ActivityMirasoRewardUIModule::GetPetInfoSpecies(i), c.species[i - 1]) << i;
  }
  // The new list holds only the daily pay activity, so the partner entry pushed before it no
  // longer counts.
  Receive(MSG_ACTIVITY_INFO_RES, List({Activity(kDailyPay, true)}));
  EXPECT_FALSE(ActivityMirasoRewardUIModule::GetPetInfoSpecies(1).has_value()) << "no partner entry";
}

}  // namespace
