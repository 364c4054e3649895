/*
 * Feeds hand-built server messages to the handler's static route functions and checks the optional
 * route that comes back: its items, its runes and the flags for opening. Other tests go on through
 * Show or an On... method and read the result from the RewardUI screen. What the routes look up
 * comes from shared singletons (item rows, reward ports, route hooks), so a test has to fill these
 * before it calls the code that reads them. The last test ties the handler's subscriptions to the
 * Init and Release of the screen.
 */
#include "mainui/reward/reward_event_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "core/util/event.h"
#include "mainui/hud/main_ui_test_support.h"
#include "mainui/reward/reward_ports.h"
#include "mainui/reward/reward_ui.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/ui_mgr.h"
#include "proto/activity.pb.h"
#include "proto/charge.pb.h"
#include "proto/gold_zone.pb.h"
#include "proto/gym.pb.h"
#include "proto/npc.pb.h"
#include "proto/pet.pb.h"
#include "proto/readers/evolved_trail_reward.h"
#include "proto/rune_tower.pb.h"

namespace {

using T = eRewardItemType;
using R = RewardItem;

// Only the id differs from rune to rune, so a test can tell by runeid alone which rune a route has
// picked.
pb::MsgRuneDataInfo Rune(const std::string& id) {
  pb::MsgRuneDataInfo rune;
  rune.set_runeid(id);
  rune.set_runetype(1);
  rune.set_star(2);
  rune.set_pos(1);
  rune.set_rarity(1);
  rune.set_lv(1);
  return rune;
}

// Activity things of kind 200 turn into items (param1 the id, param2 the number); others into nothing.
std::vector<R> ThingItems(const google::protobuf::RepeatedPtrField<pb::MsgActivityThingRewardItem>& things) {
  std::vector<R> out;
  for (const auto& t : things) {
    // The kind is the sole condition: a thing of kind 200 with number 0 would still give a record.
    // Param1 1001 with param2 2 becomes an item record of id 1001 and amount 2.
    if (t.atythingrwdtype() == 200) out.emplace_back(T::eRTT_Item, t.thingparam1(), t.thingparam2(), 0u);
  }
  return out;
}

// Builds an entry that is found by its type and id. Its things are all of kind 200, so ThingItems
// keeps each of them in the order given here.
pb::MsgActivityRewardItem Entry(std::uint32_t rwdType, std::uint32_t rwdId, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& items) {
  pb::MsgActivityRewardItem entry;
  entry.set_atyrwdtype(rwdType);
  entry.set_atyrwdid(rwdId);
  for (const auto& [id, number] : items) {
    auto& thing = *entry.add_atythingrwditem();
    thing.set_atythingrwdtype(200);
    thing.set_thingparam1(id);
    thing.set_thingparam2(number);
    thing.set_thingparam3(0);
    thing.set_thingparam4(0);
  }
  entry.set_condition1(0);
  entry.set_condition2(0);
  entry.set_condition3(0);
  entry.set_condition4(0);
  return entry;
}

// The reward screen and its router, with manager events that the test raises itself in place of
// the managers built above the main scene.
class RewardEventHandlerTest : public MainUITest {
 protected:
  // gtest constructs the fixture before it calls SetUp, so the screen is registered by the time
  // SetUp asks for its instance.
  RewardEventHandlerTest() { Register<RewardUI>("RewardUI"); }
  void SetUp() override {
    MainUITest::SetUp();
    Messages("RewardName_1\tGold\nRewardName_2\tDiamonds\nRewardName_100\tExperience\n");
    for (std::uint32_t id : {1001u, 1002u, 1003u}) {
      auto row = std::make_shared<ItemConfig>();
      row->ID = id;
      row->Rank = eItemRank::eIR_Blue;
      row->Name = "Thing " + std::to_string(id);
      ItemConfigMgr::Instance().config.Add(id, row);
    }
    // ThingItems is a free function that captures nothing, so this hook stays valid after the test
    // that set it has ended.
    EvolvedTrailRewardRoute::Instance().activityThingRewards = ThingItems;
    clock.StepSeconds(1.0f);
    reward = RewardUI::Instance();
    ASSERT_NE(reward, nullptr);
  }
  void TearDown() override {
    reward->Release();
    MainUITest::TearDown();
  }

  RewardUI* reward = nullptr;
};

TEST_F(RewardEventHandlerTest, GiftBagRoutesHandTheBagToTheGiftBagOverload) {
  pb::MsgGiftBagBuyInfo bag;
  bag.set_gold(30);
  auto& item = *bag.add_iteminfo();
  item.set_itemid(1002);
  item.set_itemnumber(4);
  pb::MsgChargeGiftBagInfoSync charge;
  *charge.mutable_giftbaginfo() = bag;
  pb::MsgGiftBagDiamondBuyRes diamond;
  *diamond.mutable_giftbaginfo() = bag;
  // Both messages carry the same bag, and both routes must pass it on whole in giftBag, without
  // asking to open at once.
  for (const auto& route : {RewardEventHandler::GetChargeGiftBagRoute(charge), RewardEventHandler::GetDiamondBuyGiftBagRoute(diamond)}) {
    ASSERT_TRUE(route && route->giftBag);
    EXPECT_FALSE(route->immediatelyOpen);
    EXPECT_EQ(route->giftBag->gold(), 30u);
    EXPECT_EQ(route->giftBag->iteminfo_size(), 1);
  }
  // The bag's own content is on the screen, which waits for its turn in the main scene.
  RewardEventHandler::Show(RewardEventHandler::GetDiamondBuyGiftBagRoute(diamond));
  // The bag's gold amount has become a record with id 0 that stands before the item record. The
  // list can be read although the window is not open yet.
  EXPECT_EQ(reward->GetRwdItemList(), (std::vector<R>{R(T::eRTT_Gold, 0u, 30u, 0u), R(T::eRTT_Item, 1002u, 4u, 0u)}));
}

// The server answers a refused purchase with bag 0 and no content: neither a reward window nor
// the empty bag's "bought" box opens, while a bought bag without content still shows the box.
TEST_F(RewardEventHandlerTest, ARefusedGiftBagPurchaseOpensNoRewardWindowAndNoBoughtBox) {
  UIMgr::Instance().RegisterUIType<MessageBoxUI>();
  auto* box = dynamic_cast<MessageBoxUI*>(UIMgr::Instance().GetUI("MessageBoxUI"));
  ASSERT_NE(box, nullptr);
  // The box starts hidden, so if it is visible later, the handler must have opened it.
  box->SetVisible(false, false);
  clock.StepFrames(2);
  RewardEventHandler handler;
  handler.OnDiamondBuyGiftBagAction(pb::MsgGiftBagDiamondBuyRes());
  clock.StepFrames(2);
  EXPECT_FALSE(reward->IsVisible());
  EXPECT_FALSE(box->IsVisible());
  pb::MsgGiftBagDiamondBuyRes bought;
  // This id is the only difference from the refused answer above, so the choice has to rest on
  // giftbagcfgid and not on the missing content.
  bought.set_giftbagcfgid(7);
  handler.OnDiamondBuyGiftBagAction(bought);
  clock.StepFrames(2);
  EXPECT_TRUE(box->IsVisible());
}

TEST_F(RewardEventHandlerTest, SweepRoutesShowTheFightRewardWithTheirRunes) {
  // One fight reward serves both sweeps below. It carries two runes in runedatalist and leaves the
  // single runedata field unset, which only the tower part fills.
  pb::MsgFightFinishReward fight;
  fight.set_gold(12);
  fight.set_getexp(5);
  auto& drop = *fight.add_rwditems();
  drop.set_itemid(1001);
  drop.set_itemnumber(2);
  *fight.add_runedatalist() = Rune("11");
  *fight.add_runedatalist() = Rune("12");

  pb::MsgGoldZoneAutoFightRes zone;
  zone.set_cfgid(1);
  *zone.mutable_fightfinishrwd() = fight;
  const auto gold = RewardEventHandler::GetGoldZoneAutoFightRoute(zone);
  ASSERT_TRUE(gold);
  EXPECT_TRUE(gold->immediatelyOpen);
  EXPECT_FALSE(gold->singleRune);
  // The record order is fixed by the route: experience comes before gold although the message had
  // its gold set first, and the dropped items follow the amounts.
  EXPECT_EQ(gold->items, (std::vector<R>{R(T::eRTT_Exp, 0u, 5u, 0u), R(T::eRTT_Gold, 0u, 12u, 0u), R(T::eRTT_Item, 1001u, 2u, 0u)}));
  ASSERT_EQ(gold->runes.size(), 2u);
  RewardEventHandler::Show(gold);
  EXPECT_TRUE(reward->IsVisible());
  EXPECT_EQ(reward->GetRuneDataInfoList().size(), 2u);

  // The tower shows the one rune of the reward; the pets that learned go to the new-skill flow.
  pb::MsgRuneTowerAutoFightRes tower;
  tower.set_runetowerid(3);
  *tower.mutable_fightfinishrwd() = fight;
  *tower.mutable_fightfinishrwd()->mutable_runedata() = Rune("7");
  auto& pet = *tower.add_petaddexpinfo();
  pet.set_petid(44);
  const auto top = RewardEventHandler::GetRuneTowerAutoFightRoute(tower);
  ASSERT_TRUE(top);
  EXPECT_TRUE(top->immediatelyOpen);
  // The tower message still holds runes 11 and 12 in runedatalist, yet a singleRune route takes
  // just runedata, rune 7.
  EXPECT_TRUE(top->singleRune);
  ASSERT_EQ(top->runes.size(), 1u);
  EXPECT_EQ(top->runes[0].runeid(), "7");
  std::vector<std::uint64_t> taught;
  // The hook writes to a local by reference, so it may only be called while this test body runs.
  RewardEventRoutes::Instance().learnNewSkill = [&](const auto& infos) {
    for (const auto& i : infos) taught.push_back(i.petid());
  };
  RewardEventHandler handler;
  // One call has two effects: the pet infos go to learnNewSkill, and the reward goes to the
  // screen.
  handler.OnRuneTowerAutoFightResAction(tower);
  EXPECT_EQ(taught, std::vector<std::uint64_t>{44});
  EXPECT_EQ(reward->GetRuneDataInfoList().size(), 1u);
  // Three records and one rune, not six and three: the tower's reward replaces the gold zone
  // reward shown earlier instead of adding to it.
  EXPECT_EQ(reward->GetRwdItemList().size(), 3u);
}

TEST_F(RewardEventHandlerTest, TheGymRouteListsItsAmountsAndOpensOnlyForARewardOrARune) {
  struct Case {
    const char* what;
    std::uint32_t exp, gold, diamond;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> items;
    bool rune;
    // No value means that no route is expected. An empty vector means a route without items, which
    // is what a rune alone gives.
    std::optional<std::vector<R>> shown;
  };
  const Case cases[] = {
      {"every amount", 3, 4, 5, {{1001, 2}}, false,
       std::vector<R>{R(T::eRTT_Exp, 0u, 3u, 0u), R(T::eRTT_Gold, 0u, 4u, 0u), R(T::eRTT_Diamond, 0u, 5u, 0u), R(T::eRTT_Item, 1001u, 2u, 0u)}},
      {"empty entries only", 0, 0, 0, {{0, 3}, {1002, 0}}, false, std::nullopt},
      {"a rune alone", 0, 0, 0, {{0, 3}}, true, std::vector<R>{}},
  };
  for (const Case& c : cases) {
    pb::MsgGymAutoFightRes res;
    res.set_gymcfgid(2);
    auto& rwd = *res.mutable_fightfinishrwd();
    rwd.set_getexp(c.exp);
    rwd.set_gold(c.gold);
    rwd.set_diamond(c.diamond);
    // The gym route drops an entry whose id or number is 0. Of {0, 3} and {1002, 0} nothing is
    // left, and with every amount at 0 and no rune there is no route.
    for (const auto& [id, number] : c.items) {
      auto& i = *rwd.add_rwditems();
      i.set_itemid(id);
      i.set_itemnumber(number);
    }
    // Calling mutable_runedata marks the field as present even if nothing is written to it, so it
    // is touched only in the case that wants a rune.
    if (c.rune) *rwd.mutable_runedata() = Rune("9");
    const auto route = RewardEventHandler::GetGymAutoFightRoute(res);
    // Once both sides are known to agree, the continue below also guards the use of c.shown, which
    // is empty whenever the route is.
    ASSERT_EQ(route.has_value(), c.shown.has_value()) << c.what;
    if (!route) continue;
    EXPECT_TRUE(route->immediatelyOpen);
    EXPECT_TRUE(route->singleRune);
    EXPECT_EQ(route->items, *c.shown) << c.what;
    EXPECT_EQ(route->runes.size(), c.rune ? 1u : 0u) << c.what;
  }
}

TEST_F(RewardEventHandlerTest, TheRuneConvertRouteListsEveryEntryInOrder) {
  pb::MsgRuneConvertRes res;
  res.add_runeindex(3);
  for (const auto& [id, number] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1003, 2}, {1001, 0}}) {
    auto& info = *res.add_iteminfo();
    info.set_itemid(id);
    info.set_itemnumber(number);
  }
  const auto route = RewardEventHandler::GetRuneConvertRoute(res);
  ASSERT_TRUE(route);
  EXPECT_TRUE(route->immediatelyOpen);
  // Message order is kept, 1003 before 1001, and so is the entry with number 0, which the gym
  // route would have dropped.
  EXPECT_EQ(route->items, (std::vector<R>{R(T::eRTT_Item, 1003u, 2u, 0u), R(T::eRTT_Item, 1001u, 0u, 0u)}));
}

// The daily gift and the Miraso reward read activity reward entries; an absent entry shows nothing.
TEST_F(RewardEventHandlerTest, ActivityRoutesReadTheirEntries) {
  std::vector<pb::MsgActivityRewardItem> entries{Entry(0, 8, {{1001, 1}, {1002, 2}}), Entry(0, 9, {{1003, 3}})};
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> asked;
  // The port returns a pointer into entries, so that vector must neither grow nor go away while a
  // route is being built.
  RewardPorts::Instance().getAtyMsgRwdItem = [&](std::uint32_t aty, std::uint32_t type, std::uint32_t id) -> const pb::MsgActivityRewardItem* {
    asked.emplace_back(aty, type, id);
    for (const auto& e : entries) {
      if (aty == 10 && e.atyrwdtype() == type && e.atyrwdid() == id) return &e;
    }
    return nullptr;
  };
  const auto gift = RewardEventHandler::GetChargeDailyGiftRoute(8);
  ASSERT_TRUE(gift);
  EXPECT_TRUE(gift->immediatelyOpen);
  EXPECT_EQ(gift->items, (std::vector<R>{R(T::eRTT_Item, 1001u, 1u, 0u), R(T::eRTT_Item, 1002u, 2u, 0u)}));
  // The daily gift id is the reward id; the activity 10 and the type 0 are supplied by the route
  // itself.
  EXPECT_EQ(asked.back(), std::make_tuple(10u, 0u, 8u));

  RewardEventHandler handler;
  handler.OnChargeDailyGiftInfoResAction(9);
  EXPECT_TRUE(reward->IsVisible());
  EXPECT_EQ(reward->GetRwdItemList(), std::vector<R>{R(T::eRTT_Item, 1003u, 3u, 0u)});
  // Ids are taken in the order passed. Id 9 gives 1003, id 7 has no entry and is skipped, and id 8
  // adds 1001 and 1002.
  reward->ShowAtyRewardUI(10, 0, std::vector<std::uint32_t>{9, 7, 8}, true, nullptr);
  EXPECT_EQ(reward->GetRwdItemList(),
            (std::vector<R>{R(T::eRTT_Item, 1003u, 3u, 0u), R(T::eRTT_Item, 1001u, 1u, 0u), R(T::eRTT_Item, 1002u, 2u, 0u)}));

  EXPECT_FALSE(RewardEventHandler::GetChargeMirasoRoute()) << "no activity answers yet";
  std::pair<std::uint32_t, std::uint32_t> first{};
  RewardPorts::Instance().getMsgFirstAtyRwdItem = [&](std::uint32_t aty, std::uint32_t type) -> const pb::MsgActivityRewardItem* {
    first = {aty, type};
    // Only activity 3 gets an answer, so the route below can exist only if it asks for that
    // activity.
    return aty == 3 ? &entries[1] : nullptr;
  };
  const auto miraso = RewardEventHandler::GetChargeMirasoRoute();
  ASSERT_TRUE(miraso);
  EXPECT_EQ(first, std::make_pair(3u, 0u));
  EXPECT_TRUE(miraso->immediatelyOpen);
  EXPECT_EQ(miraso->items, std::vector<R>{R(T::eRTT_Item, 1003u, 3u, 0u)});
}

TEST_F(RewardEventHandlerTest, TheNpcSweepGoesToTheNpcResultScreenAlone) {
  std::vector<std::uint32_t> stars;
  RewardEventRoutes::Instance().npcAutoFightRes = [&](const pb::MSgNpcAutoFightRes& res) { stars.push_back(res.starnumber()); };
  pb::MSgNpcAutoFightRes res;
  res.set_starnumber(3);
  RewardEventHandler handler;
  handler.OnNpcAutoFightResAction(res);
  // A list with exactly one 3 also proves that the hook ran once.
  EXPECT_EQ(stars, std::vector<std::uint32_t>{3});
  EXPECT_FALSE(reward->IsVisible());
}

// Every manager event is subscribed from the screen's Init to its Release, each raise reaching its
// route once.
TEST_F(RewardEventHandlerTest, TheScreenSubscribesEveryRouteFromInitToRelease) {
  Event<const pb::MsgRuneConvertRes&> convert;
  Event<std::uint32_t> daily;
  std::vector<std::string> order;
  RewardEventRoutes& routes = RewardEventRoutes::Instance();
  // The first function subscribes and the second unsubscribes; both must name the same handler and
  // method, or the removal would not match what was added.
  routes.runeConvert = {[&](RewardEventHandler& h) {
                          order.push_back("convert");
                          convert.Add(&h, &RewardEventHandler::OnRuneConvertResAction);
                        },
                        [&](RewardEventHandler& h) {
                          order.push_back("-convert");
                          convert.Remove(&h, &RewardEventHandler::OnRuneConvertResAction);
                        }};
  routes.dailyGift = {[&](RewardEventHandler& h) {
                        order.push_back("daily");
                        daily.Add(&h, &RewardEventHandler::OnChargeDailyGiftInfoResAction);
                      },
                      [&](RewardEventHandler& h) {
                        order.push_back("-daily");
                        daily.Remove(&h, &RewardEventHandler::OnChargeDailyGiftInfoResAction);
                      }};
  reward->Init();
  // The second Init must change nothing. If it subscribed again, order would hold four entries and
  // one raise would reach the handler twice.
  reward->Init();
  EXPECT_EQ(order, (std::vector<std::string>{"convert", "daily"})) << "in the routing order, once";
  pb::MsgRuneConvertRes res;
  auto& info = *res.add_iteminfo();
  info.set_itemid(1002);
  info.set_itemnumber(6);
  convert.Invoke(res);
  EXPECT_TRUE(reward->IsVisible());
  EXPECT_EQ(reward->GetRwdItemList(), std::vector<R>{R(T::eRTT_Item, 1002u, 6u, 0u)});
  // The hooks refer to locals of this test, so the release has to happen here. TearDown calls
  // Release once more, when those locals are gone, and the hooks must not run again then.
  reward->Release();
  // Unsubscribing follows the same order as subscribing, not the reverse.
  EXPECT_EQ(order, (std::vector<std::string>{"convert", "daily", "-convert", "-daily"}));
  // The window opened by the first raise is closed first; otherwise its visibility would say
  // nothing about the second raise.
  reward->OnDismiss();
  clock.StepSeconds(1.0f);
  convert.Invoke(res);
  EXPECT_FALSE(reward->IsVisible()) << "released";
}

}  // namespace
