/*
 * Checks the fly-out's routes in two steps: first the records and flags that each route function
 * returns for given config rows, then what the RewardFlyUI and RewardUI screens do with them. The
 * tests fill the shared config tables, ports and hooks themselves and move time by stepping the
 * fixture's clock. Whether the main scene has been entered matters, because a record that does not
 * fly at once waits for it. The last test covers activity rewards, which the screen looks up by
 * id.
 */
#include "mainui/reward/reward_fly_event_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/achievement_config.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/item_config.h"
#include "config/tables/power_config.h"
#include "config/tables/quest_config.h"
#include "config/tables/text_config.h"
#include "core/util/event.h"
#include "mainui/hud/main_ui_test_support.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_ports.h"
#include "mainui/reward/reward_ui.h"
#include "proto/achievement.pb.h"
#include "proto/activity.pb.h"
#include "proto/power.pb.h"
#include "proto/quest.pb.h"
#include "proto/readers/evolved_trail_reward.h"

namespace {

using T = eRewardItemType;
using R = RewardItem;

class RewardFlyEventMgrTest : public MainUITest {
 protected:
  // Both screens are registered, since Show may send a route to either and the tests check that
  // the other one stays out of it.
  RewardFlyEventMgrTest() {
    Register<RewardFlyUI>("RewardFlyUI");
    Register<RewardUI>("RewardUI");
  }
  void SetUp() override {
    MainUITest::SetUp();
    Messages("RewardName_1\tGold\nRewardName_2\tDiamonds\nRewardName_100\tExperience\nRewardName_101\tPower\n");
    auto item = std::make_shared<ItemConfig>();
    item->ID = 1001;
    item->Rank = eItemRank::eIR_Blue;
    item->Name = "Moss Salve";
    ItemConfigMgr::Instance().config.Add(1001u, item);
    clock.StepSeconds(1.0f);
    fly = RewardFlyUI::Instance();
    reward = RewardUI::Instance();
    ASSERT_NE(fly, nullptr);
    ASSERT_NE(reward, nullptr);
  }
  void TearDown() override {
    fly->Release();
    MainUITest::TearDown();
  }
  // Adds a row whose only amount is gold, so that its type alone decides which screen it goes to.
  static void OpenServ(std::uint32_t id, eOpenServAtyType type, std::uint32_t gold) {
    auto row = std::make_shared<OpenServAtyRewardConfig>();
    row->ID = id;
    row->AtyType = type;
    row->rwdCfgMgr.GetGold = gold;
    OpenServAtyRewardConfigMgr::Instance().config.Add(id, row);
  }

  RewardFlyUI* fly = nullptr;
  RewardUI* reward = nullptr;
};

// Each route from its payload to the records it queues and whether they fly at once.
TEST_F(RewardFlyEventMgrTest, EachRouteQueuesTheRowsItsPayloadNames) {
  auto questReward = std::make_shared<QuestRewardConfig>();
  questReward->ID = 50;
  questReward->Gold = 15;
  auto quest = std::make_shared<QuestConfig>();
  quest->ID = 5;
  quest->QuestReward = questReward;
  QuestConfigMgr::Instance().config.Add(5u, quest);
  // Quest 6 has a row but no QuestReward, which is a different path to an empty route than quest
  // 9, for which there is no row.
  auto bare = std::make_shared<QuestConfig>();
  bare->ID = 6;
  QuestConfigMgr::Instance().config.Add(6u, bare);

  auto achieve = std::make_shared<AchievementConfig>();
  achieve->ID = 7;
  achieve->DiamondReward = 4;
  AchievementConfigMgr::Instance().config.Add(7u, achieve);

  // Experience and diamonds are left unset here, and the expected list below has no record for
  // them: amounts of 0 are left out.
  auto daily = std::make_shared<DailyConfig>();
  daily->Id = 8;
  daily->GetPower = 2;
  daily->GoldReward = 9;
  daily->ItemID = 1001;
  daily->ItemNumber = 3;
  daily->Activeness = 10;
  DailyConfigMgr::Instance().config.Add(8u, daily);

  auto constant = std::make_shared<ConstValueConfig>();
  constant->ID = "ForeverCard_GetDiamond";
  // The constant is stored as text and has to come out of the route as the number 120.
  constant->Value = "120";
  ConstValueConfigMgr::Instance().config.Add(std::string("ForeverCard_GetDiamond"), constant);

  auto point = std::make_shared<OpenServPointRewardConfig>();
  point->ID = 11;
  point->rwdCfgMgr.GetExp = 30;
  OpenServPointRewardConfigMgr::Instance().config.Add(11u, point);

  auto fatigue = std::make_shared<FatigueConfig>();
  fatigue->ID = 12;
  fatigue->FatigueNumber = 25;
  FatigueConfigMgr::Instance().config.Add(12u, fatigue);

  pb::MsgQuestGetRewardRes questRes;
  questRes.set_npcid(1);
  pb::AchievementGetRewardRes achieveRes;
  pb::MsgPowerBuyRes power;
  power.set_getpower(60);
  // One message is reused for several cases. That works because a route owns its records, so a
  // later change of the id cannot alter a route already built.
  const auto quest_ = [&](std::uint32_t id) {
    questRes.set_questid(id);
    return RewardFlyEventMgr::GetQuestRewardRoute(questRes);
  };
  const auto achieve_ = [&](std::uint32_t id) {
    achieveRes.set_id(id);
    return RewardFlyEventMgr::GetAchieveGetRewardRoute(achieveRes);
  };

  // An items field without a value expects no route at all. The missing daily row is the odd one
  // out: it expects a route with an empty list.
  const struct {
    const char* what;
    std::optional<RewardFlyRoute> route;
    std::optional<std::vector<R>> items;
    bool immediately;
  } cases[] = {
      {"quest", quest_(5), std::vector<R>{R(T::eRTT_Gold, 0u, 15u, 0u)}, false},
      {"quest without a reward", quest_(6), std::nullopt, false},
      {"no quest", quest_(9), std::nullopt, false},
      {"achievement", achieve_(7), std::vector<R>{R(T::eRTT_Diamond, 0u, 4u, 0u)}, false},
      {"no achievement", achieve_(9), std::nullopt, false},
      {"daily", RewardFlyEventMgr::GetDailyRewardRoute(8),
       std::vector<R>{R(T::eRTT_Power, 0u, 2u, 0u), R(T::eRTT_Gold, 0u, 9u, 0u), R(T::eRTT_Item, 1001u, 3u, 0u), R(T::eRTT_Activeness, 0u, 10u, 0u)},
       false},
      {"no daily row", RewardFlyEventMgr::GetDailyRewardRoute(9), std::vector<R>{}, false},
      {"forever card", RewardFlyEventMgr::GetForeverDiamondRoute(), std::vector<R>{R(T::eRTT_Diamond, 0u, 120u, 0u)}, false},
      {"point reward", RewardFlyEventMgr::GetPointRewardRoute(11), std::vector<R>{R(T::eRTT_Exp, 0u, 30u, 0u)}, false},
      {"no point reward", RewardFlyEventMgr::GetPointRewardRoute(9), std::nullopt, false},
      {"power", RewardFlyEventMgr::GetBuyPowerRoute(power), std::vector<R>{R(T::eRTT_Power, 0u, 60u, 0u)}, true},
      {"fatigue", RewardFlyEventMgr::GetFatigueRoute(12), std::vector<R>{R(T::eRTT_Fatigue, 0u, 25u, 0u)}, true},
      {"no fatigue row", RewardFlyEventMgr::GetFatigueRoute(9), std::nullopt, true},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.route.has_value(), c.items.has_value()) << c.what;
    // The immediately field of a case without a route is never compared, so the true in the last
    // row carries no meaning.
    if (!c.route) continue;
    EXPECT_EQ(c.route->items, *c.items) << c.what;
    EXPECT_EQ(c.route->immediatelyOpen, c.immediately) << c.what;
    EXPECT_FALSE(c.route->modal) << c.what;
  }
}

// An open-server purchase row (type 101) shows the modal reward screen and queues nothing.
TEST_F(RewardFlyEventMgrTest, AnOpenServerPurchaseRowGoesToTheRewardScreen) {
  OpenServ(21, eOpenServAtyType::eOSAT_BuyItemByRMB, 40);
  // Type 1 stands for an ordinary row here; row 22 differs from row 21 in its type and in its
  // amount, 41 against 40.
  OpenServ(22, static_cast<eOpenServAtyType>(1), 41);
  const auto bought = RewardFlyEventMgr::GetAtyRewardRoute(21);
  ASSERT_TRUE(bought);
  EXPECT_TRUE(bought->modal);
  EXPECT_EQ(bought->items, std::vector<R>{R(T::eRTT_Gold, 0u, 40u, 0u)});
  EXPECT_FALSE(RewardFlyEventMgr::GetAtyRewardRoute(23));

  // The main scene is entered first because row 22 does not fly at once and would otherwise stay
  // in the queue.
  EnterMain();
  RewardFlyEventMgr mgr;
  mgr.OnGetAtyRewardAction(21);
  // The reward screen holds the list and waits for its turn in the main scene's queue.
  EXPECT_EQ(reward->GetRwdItemList(), std::vector<R>{R(T::eRTT_Gold, 0u, 40u, 0u)});
  EXPECT_FALSE(fly->IsVisible()) << "nothing flew";
  EXPECT_EQ(fly->GetQueuedCount(), 0u);

  // The ordinary row takes the other branch of Show, and its single record becomes one widget on
  // the fly-out.
  mgr.OnGetAtyRewardAction(22);
  EXPECT_TRUE(fly->IsVisible());
  ASSERT_EQ(Clones(fly->GetParentGO(), "FlyRwdWidget").size(), 1u);
}

// The screen subscribes its routes from Init to Release; a bought-power raise flies outside the
// main scene, a quest reward waits for it.
TEST_F(RewardFlyEventMgrTest, TheFlyOutSubscribesItsRoutesFromInitToRelease) {
  Event<const pb::MsgPowerBuyRes&> bought;
  Event<std::uint32_t> month;
  std::vector<std::string> order;
  RewardFlyEventRoutes& routes = RewardFlyEventRoutes::Instance();
  routes.buyPower = {[&](RewardFlyEventMgr& m) {
                       order.push_back("power");
                       bought.Add(&m, &RewardFlyEventMgr::OnBuyPowerResAction);
                     },
                     [&](RewardFlyEventMgr& m) {
                       order.push_back("-power");
                       bought.Remove(&m, &RewardFlyEventMgr::OnBuyPowerResAction);
                     }};
  // These two functions only note that they were called and attach nothing, which is enough to
  // check the order.
  routes.monthDiamond = {[&](RewardFlyEventMgr&) { order.push_back("month"); }, [&](RewardFlyEventMgr&) { order.push_back("-month"); }};
  fly->Init();
  // The month hook was assigned after the power hook and still runs first: the order comes from
  // RewardFlyEventRoutes::All, not from the order of assignment. The hooks left empty are skipped.
  EXPECT_EQ(order, (std::vector<std::string>{"month", "power"}));
  pb::MsgPowerBuyRes res;
  res.set_getpower(60);
  bought.Invoke(res);
  ASSERT_NE(fly->GetParentGO(), nullptr);
  const auto tags = Clones(fly->GetParentGO(), "FlyRwdWidget");
  ASSERT_EQ(tags.size(), 1u) << "power flies at once, outside the main scene";
  // The label joins the reward's name from the messages set in SetUp with the amount from the
  // payload.
  EXPECT_EQ(tags[0]->transform()->Find("ItemNameLabel")->gameObject()->GetComponent<engine::UILabel>()->text(), "Power * 60");

  auto questReward = std::make_shared<QuestRewardConfig>();
  questReward->ID = 50;
  questReward->Gold = 15;
  auto quest = std::make_shared<QuestConfig>();
  quest->ID = 5;
  quest->QuestReward = questReward;
  QuestConfigMgr::Instance().config.Add(5u, quest);
  pb::MsgQuestGetRewardRes questRes;
  questRes.set_questid(5);
  questRes.set_npcid(1);
  // No questReward hook is installed in this test, so the handler is called directly instead of
  // through an event.
  fly->GetEventMgr()->OnQuestRewardResAction(questRes);
  clock.StepSeconds(1.0f);
  // A full second outside the main scene is not enough to release the record, because a quest
  // route leaves immediatelyOpen false.
  EXPECT_EQ(fly->GetQueuedCount(), 1u) << "waits for the main scene";
  EnterMain();
  // Once the main scene is entered, 0.4 seconds are enough for the record to leave the queue.
  clock.StepSeconds(0.4f);
  EXPECT_EQ(fly->GetQueuedCount(), 0u);

  fly->Release();
  EXPECT_EQ(order, (std::vector<std::string>{"month", "power", "-month", "-power"}));
  // The wait gives the earlier tags time to finish, so the checks that follow concern only the
  // raise made after the release.
  clock.StepSeconds(5.0f);
  bought.Invoke(res);
  EXPECT_EQ(fly->GetQueuedCount(), 0u);
  EXPECT_EQ(fly->GetParentGO(), nullptr) << "released: nothing loads or flies";
}

TEST_F(RewardFlyEventMgrTest, ActivityRewardsQueueTheirEntriesInIdOrder) {
  std::vector<pb::MsgActivityRewardItem> entries(2);
  // Entry ids start at 1 while the vector starts at 0: index 0 has id 1 and amount 10, index 1 has
  // id 2 and amount 20.
  for (std::uint32_t i = 0; i < 2; ++i) {
    entries[i].set_atyrwdtype(1);
    entries[i].set_atyrwdid(i + 1);
    entries[i].set_condition1(0);
    entries[i].set_condition2(0);
    entries[i].set_condition3(0);
    entries[i].set_condition4(0);
    auto& thing = *entries[i].add_atythingrwditem();
    thing.set_atythingrwdtype(1);
    thing.set_thingparam1(10 * (i + 1));
    thing.set_thingparam2(0);
    thing.set_thingparam3(0);
    thing.set_thingparam4(0);
  }
  RewardPorts::Instance().getAtyMsgRwdItem = [&](std::uint32_t aty, std::uint32_t type, std::uint32_t id) -> const pb::MsgActivityRewardItem* {
    // Id 0 must be turned away before the lookup, since id - 1 would wrap round to a huge unsigned
    // index. Ids above the size have no entry either.
    if (aty != 4 || type != 1 || id == 0 || id > entries.size()) return nullptr;
    return &entries[id - 1];
  };
  // This converter ignores the kind of a thing and makes gold out of its param1, so the amount on
  // a label tells which entry it came from.
  EvolvedTrailRewardRoute::Instance().activityThingRewards = [](const auto& things) {
    std::vector<R> out;
    for (const auto& t : things) out.emplace_back(T::eRTT_Gold, 0u, t.thingparam1(), 0u);
    return out;
  };
  fly->ShowAtyRewardUI(4, 1, std::vector<std::uint32_t>{2, 3, 1}, true);
  EXPECT_EQ(fly->GetQueuedCount(), 1u) << "the first flew, the second waits its turn";
  clock.StepSeconds(0.4f);
  std::vector<std::string> names;
  for (engine::GameObject* t : Clones(fly->GetParentGO(), "FlyRwdWidget")) {
    names.push_back(t->transform()->Find("ItemNameLabel")->gameObject()->GetComponent<engine::UILabel>()->text());
  }
  // The order is that of the ids passed in, not ascending: 2 gives 20, 3 has no entry and is
  // skipped, and 1 gives 10.
  EXPECT_EQ(names, (std::vector<std::string>{"Gold * 20", "Gold * 10"}));
  clock.StepSeconds(5.0f);
  // This call passes a single id instead of a list. Nothing may be left over from the calls
  // before, hence the five seconds of waiting.
  fly->ShowAtyRewardUI(4, 1, 9u, true);
  EXPECT_EQ(fly->GetQueuedCount(), 0u) << "an absent entry queues nothing";
}

}  // namespace
