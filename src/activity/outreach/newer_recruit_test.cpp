// The newcomer shop on its shipped template: today's offers out of activity 27, their texts, the
// purchase checks and the reply.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/manager/activity_tool.h"
#include "activity/outreach/newer_recruit_mgr.h"
#include "activity/outreach/newer_recruit_ui.h"
#include "config/tables/store_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "mainui/reward/reward_ports.h"
#include "mainui/reward/reward_ui.h"
#include "proto/currency.pb.h"
#include "proto/open_serv.pb.h"
#include "proto/readers/evolved_trail_reward.h"
#include "store/currency/currency_mgr.h"
#include "ui/ui_mgr.h"

namespace {

using activity_test::Activity;
using activity_test::List;
using activity_test::Thing;

// An offer of item 3001: the day it is sold on, its daily limit, the price paid and the full price.
pb::MsgActivityRewardItem RecruitOffer(std::uint32_t id, float day, float limit, float price, float full, std::uint32_t group = 0) {
  // The manager compares the day as condition1 and the slot reads the limit as condition2. The two
  // prices added below give the discount: 30 of 100 shows as 3/10.
  pb::MsgActivityRewardItem r = activity_test::Reward(group, id, {Thing(6, 3001, 2)}, day, limit);
  r.set_condition3(price);
  r.set_condition4(full);
  return r;
}

// Drives the manager and the real screen together: server messages go in through Receive, and
// results are read from the labels, the hints and the frames sent. Labels and buttons are found by
// their path in the template, so renaming an object there breaks these tests as well as the
// screen.
class NewerRecruitTest : public ActivityMgrTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<NewerRecruitUI>();
    UIMgr::Instance().RegisterUIType<RewardUI>();
    ActivityMgrTest::SetUp();
    // One text per line, key and text parted by a tab. The slot appends the first to the discount
    // rate; the third and fourth take the bought count as {0} and the limit as {1}.
    Messages(
        "NewerRecruitShopItem_0\t/10\nNewerRecruitShopItem_1\tsold out\nNewerRecruitShopItem_2\tall {0}/{1}\n"
        "NewerRecruitShopItem_3\tbought {0}/{1}\nLackDiamond\tno diamonds\nCurrency_Gold\tgold\n");
    CurrencyMgr::Instance().Init();
    NewerRecruitMgr::Instance().Init();
    // The reward screen reads the offer's goods from the activity, as the assembled client has it.
    RewardPorts::Instance().getAtyMsgRwdItem = [](std::uint32_t type, std::uint32_t rwdType, std::uint32_t id) {
      return ActivityInfoMgr::Instance().GetAtyMsgRwdItem(type, rwdType, id);
    };
    EvolvedTrailRewardRoute::Instance().activityThingRewards = [](const auto& things) {
      std::vector<RewardItem> items;
      // A thing that converts to no reward item comes back as an empty optional and is left out of
      // the goods.
      for (const std::optional<RewardItem>& item : ActivityTool::GetRewardItemByThingList(things)) {
        if (item) items.push_back(*item);
      }
      return items;
    };
    ui = NewerRecruitUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  void TearDown() override {
    // The managers drop their message handlers before the base fixture is torn down.
    NewerRecruitMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    ActivityMgrTest::TearDown();
  }
  // Sends a complete state. An offer not listed in bought falls back to a count of 0, since the
  // manager keeps nothing from the push before.
  static void State(std::uint32_t day, std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> bought = {}) {
    pb::MsgNewerRecruitInfoSync sync;
    sync.set_createroledaynumber(day);
    for (const auto& [id, count] : bought) {
      auto* info = sync.add_buyrwdinfo();
      info->set_rwdid(id);
      info->set_todaybuycnt(count);
    }
    Receive(MSG_NEWERRECRUIT_INFO_SYNC, sync);
  }
  // Sets the balance that the purchase check reads, by way of the currency push instead of writing
  // into the manager.
  static void Diamonds(std::uint64_t n) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond));
    c->set_number(n);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  void Open() {
    ui->CheckLoadResource();
    ui->SetVisible(true, false);
    // The frames give the opening time to run through before a test reads labels or clicks.
    clock.StepFrames(5);
  }
  std::string Text(std::size_t slot, const std::string& path) const {
    engine::GameObject* root = ui->GetShopItem(slot)->GetParentGo();
    engine::Transform* at = root->transform()->Find(path);
    const auto* label = at != nullptr ? at->gameObject()->GetComponent<engine::UILabel>() : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  // False when the button is missing or the click is not taken. Tests assert on it, so that
  // "nothing was sent" means a refused purchase and not a click that never arrived.
  bool Buy(std::size_t slot) {
    engine::Transform* button = ui->GetShopItem(slot)->GetParentGo()->transform()->Find("DiscountPrice/Button");
    return button != nullptr && engine::UIDriver::Click(button->gameObject());
  }
  // The offers asked for since the last call.
  std::vector<std::uint32_t> Requests() {
    std::vector<std::uint32_t> ids;
    // Taking the frames empties the record, so frames of other types are dropped here too and a
    // later call does not see them.
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_NEWERRECRUIT_BUY_REQ) ids.push_back(Parse<pb::MsgNewerRecruitBuyReq>(f).rwdid());
    }
    return ids;
  }

  NewerRecruitUI* ui = nullptr;
};

TEST_F(NewerRecruitTest, TodaysOffersFillTheSlotsInOrderWithTheirTexts) {
  // Of the five offers, 1 and 5 belong to days 1 and 3, and 4 is sold on day 2 but sits under
  // reward type 1. That leaves 2 and 3 for the slots.
  ReceiveList(List({Activity(27, true, 1,
                             {RecruitOffer(1, 1, 1, 10, 20), RecruitOffer(2, 2, 2, 30, 100), RecruitOffer(3, 2, 3, 35, 50), RecruitOffer(4, 2, 1, 5, 0, 1),
                              RecruitOffer(5, 3, 1, 10, 20)})}));
  // Offer 2 is bought up to its limit of 2 and offer 3 once out of 3, so both forms of the limit
  // text appear.
  State(2, {{2, 2}, {3, 1}});
  const auto today = NewerRecruitMgr::Instance().GetTodayRwdItemList();
  ASSERT_EQ(today.size(), 2u) << "day 2, reward type 0 only";
  EXPECT_EQ(today[0]->atyrwdid(), 2u);
  EXPECT_EQ(today[1]->atyrwdid(), 3u);
  Open();
  engine::Transform* day = ui->GetParentGO()->transform()->Find("BgContainer/DayLabel");
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(day->gameObject()->GetComponent<engine::UILabel>()->text(), "2");
  struct Case {
    const char* discount;
    const char* full;
    const char* paid;
    const char* limit;
  };
  // The prices work out as 30 of 100, which is 3/10, and 35 of 50, which is 7/10.
  const Case cases[] = {{"3/10", "100", "30", "all 2/2"}, {"7/10", "50", "35", "bought 1/3"}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(ui->GetShopItem(i)->GetParentGo()->activeSelf());
    EXPECT_EQ(Text(i, "DiscountRate/Label"), cases[i].discount);
    EXPECT_EQ(Text(i, "OriginPrice/PriceLabel"), cases[i].full);
    EXPECT_EQ(Text(i, "DiscountPrice/Button/Price/Label"), cases[i].paid);
    EXPECT_EQ(Text(i, "BuyLimit/Label"), cases[i].limit);
    EXPECT_EQ(Text(i, "RwdItemWidget/ItemName"), "3001") << "no item table row: the id";
  }
  EXPECT_FALSE(ui->GetShopItem(2)->GetParentGo()->activeSelf()) << "two offers today: the third slot is hidden";
  // A push moves the open screen along: day 3 has one offer of gold, without a full price.
  pb::MsgActivityRewardItem gold = RecruitOffer(5, 3, 1, 10, 0);
  *gold.mutable_atythingrwditem(0) = Thing(1, 5000);
  // The list goes in before the state, because the screen redraws on the state push and not on a
  // new activity list.
  ReceiveList(List({Activity(27, true, 1, {gold})}));
  State(3);
  // This slot showed "3/10" a moment ago, so the check also proves that the old discount text is
  // wiped.
  EXPECT_EQ(Text(0, "DiscountRate/Label"), "") << "a zero full price shows no discount";
  EXPECT_EQ(Text(0, "BuyLimit/Label"), "bought 0/1");
  EXPECT_EQ(Text(0, "RwdItemWidget/ItemName"), "gold") << "goods without an item id go by their kind";
  EXPECT_FALSE(ui->GetShopItem(1)->GetParentGo()->activeSelf());
}

TEST_F(NewerRecruitTest, WithoutActivity27ThereAreNoOffers) {
  // The three steps are no activity at all, the activity without rewards, and the activity with
  // one offer. The day stays 1 throughout: a new list alone is enough for the next query to find
  // the offer.
  State(1);
  EXPECT_TRUE(NewerRecruitMgr::Instance().GetTodayRwdItemList().empty());
  ReceiveList(List({Activity(27, true, 1, {})}));
  EXPECT_TRUE(NewerRecruitMgr::Instance().GetTodayRwdItemList().empty());
  ReceiveList(List({Activity(27, true, 1, {RecruitOffer(1, 1, 1, 10, 20)})}));
  EXPECT_EQ(NewerRecruitMgr::Instance().GetTodayRwdItemList().size(), 1u);
}

// The limit first, then the diamonds; only a purchase both allow is sent.
TEST_F(NewerRecruitTest, APurchaseNeedsALimitLeftAndTheDiamonds) {
  struct Case {
    const char* what;
    std::uint32_t bought;
    std::uint64_t diamonds;
    const char* hint;  // null: sent
  };
  // The offer has a limit of 2 and a price of 30. A balance of exactly 30 passes, and the last row
  // fails both checks yet gets the limit's hint, which pins the order of the two.
  const Case cases[] = {
      {"under the limit, diamonds enough", 1, 30, nullptr},
      {"the limit reached", 2, 100, "sold out"},
      {"over the limit after a lowered limit", 3, 100, "sold out"},
      {"29 diamonds for a price of 30", 0, 29, "no diamonds"},
      {"the limit reached and no diamonds", 2, 0, "sold out"},
  };
  ReceiveList(List({Activity(27, true, 1, {RecruitOffer(7, 1, 2, 30, 100)})}));
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Hints are cleared and sent frames taken in each round, so a row is judged by its own click
    // alone.
    hints.clear();
    Diamonds(c.diamonds);
    State(1, {{7, c.bought}});
    // The click is expected to land in the refused rows too: the button is not disabled, and the
    // refusal comes from the check behind it.
    ASSERT_TRUE(Buy(0));
    const std::vector<std::uint32_t> sent = Requests();
    if (c.hint == nullptr) {
      EXPECT_EQ(sent, std::vector<std::uint32_t>{7});
      EXPECT_TRUE(hints.empty());
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(hints, std::vector<std::string>{c.hint});
    }
  }
}

TEST_F(NewerRecruitTest, AReplyOpensTheRewardsAtOnceAndTheCountsWaitForThePush) {
  ReceiveList(List({Activity(27, true, 1, {RecruitOffer(7, 1, 2, 30, 100)})}));
  State(1);
  Open();
  pb::MsgNewerRecruitBuyRes res;
  res.set_rwdid(7);
  // The reply holds nothing but the id; the goods for the reward screen are looked up in the
  // activity through the port set in SetUp.
  Receive(MSG_NEWERRECRUIT_BUY_RES, res);
  const RewardUI* reward = RewardUI::Instance();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->GetRwdItemList().size(), 1u);
  // The reply did redraw the slot, but from the counts of the last push, which listed no purchase.
  EXPECT_EQ(Text(0, "BuyLimit/Label"), "bought 0/2");
  State(1, {{7, 1}});
  EXPECT_EQ(Text(0, "BuyLimit/Label"), "bought 1/2");
  // Closed, the screen no longer follows the manager.
  ui->SetVisible(false, false);
  clock.StepFrames(2);
  // The manager itself takes this push and now counts 2; only the label stays behind.
  State(1, {{7, 2}});
  EXPECT_EQ(Text(0, "BuyLimit/Label"), "bought 1/2");
}

}  // namespace
