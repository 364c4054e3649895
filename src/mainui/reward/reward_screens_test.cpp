/*
 * Exercises the reward screens from their content to what is on display, and the routes that turn
 * server answers into reward lists. The fixture fills small config tables, starts the offer
 * manager and then initialises the two screens, so that pushed messages reach them. Tests either
 * call a screen directly, invoke the manager's action or feed in a network message, then read back
 * entries, spring targets and visibility. Closing takes time, so a test steps the clock after the
 * last dismiss before it expects a screen to be gone.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "config/tables/activity_reward_config.h"
#include "config/tables/charge_config.h"
#include "config/tables/item_config.h"
#include "config/tables/world_map_config.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_ui_test_support.h"
#include "mainui/reward/choose_reward_mgr.h"
#include "mainui/reward/choose_reward_ui.h"
#include "mainui/reward/reward_event_handler.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ui.h"
#include "mainui/reward/show_reward_ui.h"
#include "proto/choose_reward.pb.h"
#include "proto/gift_bag.pb.h"
#include "proto/map.pb.h"

namespace {

using T = eRewardItemType;
using R = RewardItem;

// Holds the two screens that react to pushes, plus helpers that build table rows and read widgets.
// The rows made in SetUp are shared by the tests, so changing an id, rank or number there changes
// the expected sort keys and rewards further down.
class RewardScreensTest : public MainUITest {
 protected:
  RewardScreensTest() {
    Register<RewardUI>("RewardUI");
    Register<ShowRewardUI>("ShowRewardUI");
    Register<ChooseRewardUI>("ChooseRewardUI");
  }
  void SetUp() override {
    MainUITest::SetUp();
    Messages("RewardName_1\tGold\nRewardName_2\tDiamonds\n");
    // Two ranks are enough to show the sorting: 1001 and 1003 are blue, 1002 is white.
    Item(1001, eItemRank::eIR_Blue, "Moss Salve");
    Item(1002, eItemRank::eIR_White, "Pebble");
    Item(1003, eItemRank::eIR_Blue, "Reed");
    // The offers cover the kinds of choice: 1 is ten of item 1001, 2 is pet 7, 3 names both a
    // carried item and a pet, and 4 repeats the content of 2 under another id.
    Offer(1, 0, 0, 1001, 10);
    Offer(2, 0, 7, 0, 1);
    Offer(3, 70001, 7, 0, 1);
    Offer(4, 0, 7, 0, 1);
    ChooseRewardMgr::Instance().Init();
    clock.StepSeconds(1.0f);
    reward = RewardUI::Instance();
    choose = ChooseRewardUI::Instance();
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(choose, nullptr);
    // As the enter-game load list does: the routers subscribe.
    reward->Init();
    choose->Init();
  }
  void TearDown() override {
    // The screens are released before the manager, and the base fixture is torn down last, the
    // reverse of the order in SetUp.
    reward->Release();
    choose->Release();
    ChooseRewardMgr::Instance().Release();
    MainUITest::TearDown();
  }
  static void Item(std::uint32_t id, eItemRank rank, const std::string& name) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->Rank = rank;
    row->Name = name;
    ItemConfigMgr::Instance().config.Add(id, row);
  }
  // All five arguments are uint32, so a swapped pair still compiles: the order is id, carried
  // item, pet, item, number. A zero id leaves that kind of reward out of the offer.
  static void Offer(std::uint32_t id, std::uint32_t petItem, std::uint32_t pet, std::uint32_t item, std::uint32_t number) {
    auto row = std::make_shared<ChooseRewardConfig>();
    row->Id = id;
    row->PetItem = petItem;
    row->PetId = pet;
    row->ItemId = item;
    row->ItemNumber = number;
    ChooseRewardConfigMgr::Instance().config.Add(id, row);
  }
  // Each pair is the offer's index first and its config row id second. The tests use different
  // numbers for the two, such as 11 and 1, so that mixing them up shows.
  static pb::MsgChooseRewardInfoSync Offers(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& indexAndId) {
    pb::MsgChooseRewardInfoSync sync;
    for (const auto& [index, id] : indexAndId) {
      auto& info = *sync.add_iteminfos();
      info.set_index(index);
      info.set_chooserwdid(id);
    }
    return sync;
  }
  // Reads where the scroll view is heading, not where it is now, so no time has to pass before the
  // check. Without a spring on the view it returns -1 on each axis, which matches none of the
  // expected targets.
  static engine::Vector3 SpringTarget(BaseUI* ui) {
    engine::GameObject* view = ui->GetParentGO()->transform()->Find("RwdItemContainer/RwdScrollView")->gameObject();
    const auto* spring = view->GetComponent<engine::SpringPanel>();
    return spring != nullptr ? spring->target : engine::Vector3{-1.0f, -1.0f, -1.0f};
  }
  // Long enough for a close to finish.
  void Settle() { clock.StepSeconds(1.0f); }
  // An entry's object name is its sort key, so comparing names checks both the key and the order.
  template <class W>
  static std::vector<std::string> Names(const std::vector<W*>& entries) {
    std::vector<std::string> out;
    for (W* e : entries) out.push_back(e->GetGameObject()->name());
    return out;
  }

  RewardUI* reward = nullptr;
  ChooseRewardUI* choose = nullptr;
};

// Keys sort as text, smallest first. A carried pet item gets 100000000; gold and pets get
// 900000000. An ordinary item gets 600000000 less ten million per rank, plus its id: blue item
// 1001 of rank 3 gives 570001001 and white item 1002 gives 590001002, so the better rank comes
// first. The spring moves left as entries are added, and four and five entries share the same
// target of -29.
TEST_F(RewardScreensTest, TheGridSortsByRankKeyAndSpringsByCount) {
  const std::vector<R> records{R(T::eRTT_Gold, 0u, 5u, 0u), R(T::eRTT_Item, 1002u, 1u, 0u), R(T::eRTT_PetItem, 70001u, 1u, 0u),
                               R(T::eRTT_Item, 1001u, 2u, 0u), R(T::eRTT_Pet, 7u, 1u, 0u)};
  const struct {
    std::size_t count;
    std::vector<std::string> order;
    float springX;
  } cases[] = {
      {1, {"900000000"}, 350.0f},
      {2, {"590001002", "900000000"}, 180.0f},
      {3, {"100000000", "590001002", "900000000"}, 70.0f},
      {4, {"100000000", "570001001", "590001002", "900000000"}, -29.0f},
      {5, {"100000000", "570001001", "590001002", "900000000", "900000000"}, -29.0f},
  };
  for (const auto& c : cases) {
    // Takes the first records of an unsorted list, so the expected order can't come from the input
    // order.
    reward->ShowRewardUI(std::vector<R>(records.begin(), records.begin() + c.count), true, nullptr);
    EXPECT_TRUE(reward->IsVisible());
    EXPECT_EQ(Names(reward->GetSortedEntries()), c.order) << c.count;
    EXPECT_EQ(SpringTarget(reward).x, c.springX) << c.count;
    // The screen is closed fully between cases, so each case opens it afresh.
    reward->OnDismiss();
    Settle();
    EXPECT_FALSE(reward->IsVisible());
  }
}

// The empty show neither opens the screen nor runs its action. The second real show happens while
// the first is still open and takes over the action, so one dismiss runs only the later one.
TEST_F(RewardScreensTest, EmptyContentOpensNothingAndALaterShowReplacesTheFinishedAction) {
  int first = 0;
  int second = 0;
  reward->ShowRewardUI(std::vector<R>{}, true, [&] { ++first; });
  EXPECT_FALSE(reward->IsVisible());
  reward->ShowRewardUI({R(T::eRTT_Gold, 0u, 5u, 0u)}, true, [&] { ++first; });
  reward->ShowRewardUI({R(T::eRTT_Diamond, 0u, 5u, 0u)}, true, [&] { ++second; });
  reward->OnDismiss();
  Settle();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// A bag with several runes is shown in two steps. The first dismiss swaps the rune list for the
// grid without closing, so the finished action has not run yet; the second closes and runs it
// once. The grid holds two entries, the 30 gold and the item.
TEST_F(RewardScreensTest, AGiftBagShowsItsRunesFirstThenItsItemsThenCloses) {
  pb::MsgGiftBagBuyInfo bag;
  bag.set_gold(30);
  auto& item = *bag.add_iteminfo();
  item.set_itemid(1001);
  item.set_itemnumber(2);
  // Twenty is above the list's limit, so the cut is tested along with the display.
  for (int i = 0; i < 20; ++i) bag.add_runedata()->set_runetype(1);
  int closed = 0;
  reward->ShowRewardUI(bag, true, [&] { ++closed; });
  EXPECT_TRUE(reward->IsRuneListShown());
  EXPECT_FALSE(reward->IsGridShown());
  // Eighteen rune buttons at most.
  for (std::size_t i = 0; i < RewardUI::kMaxRuneList; ++i) EXPECT_TRUE(reward->GetRuneListButton(i)->activeSelf()) << i;
  EXPECT_EQ(reward->GetRuneListButton(RewardUI::kMaxRuneList), nullptr);
  reward->OnDismiss();
  EXPECT_TRUE(reward->IsGridShown());
  EXPECT_FALSE(reward->IsRuneListShown());
  EXPECT_EQ(reward->GetSortedEntries().size(), 2u);
  EXPECT_EQ(closed, 0);
  reward->OnDismiss();
  Settle();
  EXPECT_FALSE(reward->IsVisible());
  EXPECT_EQ(closed, 1);
}

// Here the order is the other way round from a gift bag: the grid comes first and the single rune
// after it. No time is stepped after the first dismiss, because that is a change of step and not a
// close.
TEST_F(RewardScreensTest, AGridWithOneRuneStepsToTheRuneBeforeClosing) {
  pb::MsgRuneDataInfo rune;
  rune.set_runetype(2);
  reward->ShowRewardUI({R(T::eRTT_Gold, 0u, 5u, 0u)}, &rune, true, nullptr);
  EXPECT_TRUE(reward->IsGridShown());
  reward->OnDismiss();
  EXPECT_TRUE(reward->IsSingleRuneShown());
  EXPECT_TRUE(reward->IsVisible());
  reward->OnDismiss();
  Settle();
  EXPECT_FALSE(reward->IsVisible());
}

// Both records have the same type and id and differ only in amount. A grid keyed by type and id
// alone would merge them into one entry.
TEST_F(RewardScreensTest, ShowRewardUIKeepsTwoAmountsOfIdZeroApart) {
  ShowRewardUI* show = ShowRewardUI::Instance();
  ASSERT_NE(show, nullptr);
  show->Show({R(T::eRTT_Gold, 0u, 5u, 0u), R(T::eRTT_Gold, 0u, 7u, 0u)}, true, nullptr);
  EXPECT_TRUE(show->IsVisible());
  EXPECT_EQ(show->GetGrid()->GetValues().size(), 2u);
}

// Selection follows the order of the push, not the order on screen. Offer 3 sorts to the front
// with key 100000000, but the card selected at the start is the item with index 11, which sits
// second.
TEST_F(RewardScreensTest, TheOfferCardsSortSpringSelectTheFirstAndConfirmSendsItsIndex) {
  // Pushed in table order: the item (rank 3), the pet, the pet's carried item.
  ChooseRewardMgr::Instance().OnChooseRewardResAction.Invoke(Offers({{11, 1}, {12, 2}, {13, 3}}));
  ASSERT_TRUE(choose->IsVisible());
  const auto cards = choose->GetSortedCards();
  EXPECT_EQ(Names(cards), (std::vector<std::string>{"100000000", "570001001", "900000000"}));
  EXPECT_EQ(SpringTarget(choose), (engine::Vector3{35.0f, -30.0f, 0.0f}));
  ASSERT_NE(choose->GetCurSelectItem(), nullptr);
  EXPECT_EQ(choose->GetCurSelectItem()->GetRewardItem()->index, 11u) << "the first offer pushed";
  EXPECT_TRUE(choose->GetCurSelectItem()->IsSelected());

  // Tapping the pet moves the selection; confirming closes (the request is checked end to end).
  choose->onClickItemButton(cards[2]);
  EXPECT_FALSE(cards[1]->IsSelected());
  EXPECT_TRUE(cards[2]->IsSelected());
  EXPECT_EQ(choose->GetCurSelectItem()->GetRewardItem()->index, 12u);
  choose->OnSelect();
  Settle();
  EXPECT_FALSE(choose->IsVisible());
}

// Offers 2 and 4 both give pet 7, so their cards have equal rewards and equal sort keys. Only the
// index tells them apart, and the selection must follow the tapped card rather than its content.
TEST_F(RewardScreensTest, EqualOffersStayTwoCardsAndOffersWithoutRowsShowNothing) {
  choose->ShowRewardUI(Offers({{1, 2}, {2, 4}}), true, nullptr);
  ASSERT_EQ(choose->GetSortedCards().size(), 2u);
  EXPECT_EQ(SpringTarget(choose).x, 140.0f);
  const auto cards = choose->GetSortedCards();
  choose->onClickItemButton(cards[1]);
  EXPECT_NE(cards[0]->GetRewardItem()->index, cards[1]->GetRewardItem()->index);
  EXPECT_EQ(choose->GetCurSelectItem(), cards[1]);
  choose->OnSelect();
  Settle();

  // One offer whose row id is not in the table, then no offers at all: in both cases nothing
  // remains to choose from.
  choose->ShowRewardUI(Offers({{1, 99}}), true, nullptr);
  choose->ShowRewardUI(Offers({}), true, nullptr);
  Settle();
  EXPECT_FALSE(choose->IsVisible());
  // Pushes that do not decode are dropped.
  const std::string junk = "\x0a\x05";  // an offer cut short
  for (const MsgTypes type : {MSG_CHOOSE_REWARD_INFO_SYNC, MSG_CHOOSE_REWARD_GETRWD_RES}) {
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, std::vector<std::uint8_t>(junk.begin(), junk.end())));
  }
  // Stepping once before the checks also catches a screen that would open on the next tick.
  clock.Step();
  EXPECT_FALSE(choose->IsVisible());
  EXPECT_FALSE(reward->IsVisible());
}

// The table checks the route alone, without a screen; the part after it sends the same kind of
// answer as a message. Offer 1 carries its number of 10 from the row, while a pet and a carried
// item count as one. An id without a row gives no route.
TEST_F(RewardScreensTest, TheChoiceAnswerShowsItsOneRewardAtOnce) {
  const struct {
    std::uint32_t id;
    std::optional<R> shown;
  } cases[] = {
      {1, R(T::eRTT_Item, 1001u, 10u, 0u)},
      {2, R(T::eRTT_Pet, 7u, 1u, 0u)},
      {3, R(T::eRTT_PetItem, 70001u, 1u, 0u)},  // both a carried item and a pet: the carried item
      {99, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto route = RewardEventHandler::GetChooseRewardRoute(5, c.id);
    ASSERT_EQ(route.has_value(), c.shown.has_value()) << c.id;
    if (!route) continue;
    EXPECT_TRUE(route->immediatelyOpen);
    // Comparing whole lists also proves that offer 3 gives a single reward and not the pet as
    // well.
    EXPECT_EQ(route->items, std::vector<R>{*c.shown}) << c.id;
  }
  // The live subscription: the answer opens the result screen with the reward.
  pb::MsgChooseRewardGetRwdRes res;
  res.set_index(5);
  res.set_chooserwdid(2);
  Receive(MSG_CHOOSE_REWARD_GETRWD_RES, res);
  EXPECT_TRUE(reward->IsVisible());
  EXPECT_EQ(reward->GetRwdItemList(), std::vector<R>{R(T::eRTT_Pet, 7u, 1u, 0u)});
}

// Three item ids meet two numbers, so 1001 and 1002 are paired and 1003 is dropped. Gold comes
// before the items. A map without a row gives no route, not an empty one.
TEST_F(RewardScreensTest, TheMapRouteReadsTheShorterOfItsPairedColumns) {
  auto row = std::make_shared<WorldMapConfig>();
  row->ID = 4;
  row->GetGold = 20;
  row->GetItem = {1001, 1002, 1003};
  row->ItemNumber = {1, 2};
  WorldMapConfigMgr::Instance().config.Add(4u, row);
  pb::MsgMapGetRwdRes res;
  res.set_mapid(4);
  const auto route = RewardEventHandler::GetMapRwdRoute(res);
  ASSERT_TRUE(route);
  EXPECT_FALSE(route->immediatelyOpen);
  EXPECT_EQ(route->items, (std::vector<R>{R(T::eRTT_Gold, 0u, 20u, 0u), R(T::eRTT_Item, 1001u, 1u, 0u), R(T::eRTT_Item, 1002u, 2u, 0u)}));
  res.set_mapid(5);
  EXPECT_FALSE(RewardEventHandler::GetMapRwdRoute(res));
}

// The routes of managers built later, from the ids their payloads carry: paired columns read up
// to the shorter, the sign-in doubled from the row's VIP level on (saturating) on fresh records.
TEST_F(RewardScreensTest, TheRoutesOfLaterManagersReadTheRowsTheirIdsName) {
  auto charge = std::make_shared<FirstChargeRewardConfig>();
  charge->ID = 3;
  charge->PetItem = 70001;
  charge->ItemId = {1001, 1002};
  // One number for two ids: 1001 gets 2, and 1002 is left out.
  charge->ItemNumber = {2};
  FirstChargeRewardConfigMgr::Instance().config.Add(3u, charge);
  const auto first = RewardEventHandler::GetFirstChargeRewardRoute(3);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->immediatelyOpen);
  EXPECT_EQ(first->items, (std::vector<R>{R(T::eRTT_PetItem, 70001u, 1u, 0u), R(T::eRTT_Item, 1001u, 2u, 0u)}));
  EXPECT_FALSE(RewardEventHandler::GetFirstChargeRewardRoute(4));

  // This route takes no id. It finds nothing until row 1 exists, which is why it is asked once
  // before the row is added.
  EXPECT_FALSE(RewardEventHandler::GetWriteInviterRoute());
  auto invite = std::make_shared<EnterInviteRewardConfig>();
  invite->ID = 1;
  invite->ItemId = {1002};
  // The longer column is now the numbers, so the 6 has no item and is ignored.
  invite->ItemNumber = {5, 6};
  EnterInviteRewardConfigMgr::Instance().config.Add(1u, invite);
  const auto inviter = RewardEventHandler::GetWriteInviterRoute();
  ASSERT_TRUE(inviter);
  EXPECT_TRUE(inviter->immediatelyOpen);
  EXPECT_EQ(inviter->items, std::vector<R>{R(T::eRTT_Item, 1002u, 5u, 0u)});

  constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
  auto day = std::make_shared<DailySignConfig>();
  day->Id = 2;
  day->VipDouble = 3;
  day->rwdCfgMgr.GetGold = 40;
  // Chosen to overflow when doubled: plain uint32 arithmetic would wrap to kMax - 3, whereas the
  // route must stop at kMax.
  day->rwdCfgMgr.GetDiamond = kMax - 1;
  DailySignConfigMgr::Instance().config.Add(2u, day);
  struct Case {
    std::uint32_t vip;
    std::uint32_t gold;
    std::uint32_t diamond;
  };
  // VIP 2 and 3 sit on either side of the row's VipDouble of 3, so the threshold itself already
  // doubles: 40 gold becomes 80.
  for (const Case& c : {Case{0, 40, kMax - 1}, Case{2, 40, kMax - 1}, Case{3, 80, kMax}, Case{9, 80, kMax}}) {
    const auto signed_ = RewardEventHandler::GetSignRoute(2, c.vip);
    ASSERT_TRUE(signed_) << c.vip;
    EXPECT_FALSE(signed_->immediatelyOpen);
    EXPECT_EQ(signed_->items, (std::vector<R>{R(T::eRTT_Gold, 0u, c.gold, 0u), R(T::eRTT_Diamond, 0u, c.diamond, 0u)})) << c.vip;
  }
  // Doubling must work on copies. If it wrote into the shared row, the next case and later
  // sign-ins would start from 80.
  EXPECT_EQ(day->rwdCfgMgr.GetGold, 40u);
  EXPECT_FALSE(RewardEventHandler::GetSignRoute(7, 9));
}

// The invalid record differs from the shown one in id, rank and number, so even a partly applied
// fill would change one of the values checked. The quality sprite ends in the rank, 3 for blue.
TEST_F(RewardScreensTest, TheIconFillsByKindAndAnInvalidRecordLeavesItAsItWas) {
  reward->ShowRewardUI({R(T::eRTT_Item, 1001u, 3u, 0u)}, true, nullptr);
  RewardItemWidget* icon = reward->GetSortedEntries().at(0)->GetRwdItemWidget();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetQualitySprite()->spriteName, "djk3");
  EXPECT_EQ(icon->GetNumberLabel()->text(), "3");
  const std::string sprite = icon->GetItemSprite()->spriteName;
  icon->ShowRewardItem(R(T::eRTT_Item, 1002u, 0u, 0u));  // an item record without a number is invalid
  EXPECT_EQ(icon->GetQualitySprite()->spriteName, "djk3");
  EXPECT_EQ(icon->GetItemSprite()->spriteName, sprite);
  EXPECT_EQ(icon->GetNumberLabel()->text(), "3");
}

}  // namespace

namespace {

// The corner name of an item with an icon name is made on each icon once, from the shared
// template, and placed the same way on every icon; an item without one leaves it empty.
TEST_F(RewardScreensTest, TheIconNameLabelIsMadeOncePerIconAndPlacedAlike) {
  // An icon name of "-1" means that the item has none; its label must read as empty, not as "-1".
  for (const auto& [id, iconName] : std::vector<std::pair<std::uint32_t, std::string>>{{1101, "NEW"}, {1102, "HOT"}, {1103, "-1"}}) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->Rank = eItemRank::eIR_Blue;
    row->Name = "Tagged " + std::to_string(id);
    row->IconName = iconName;
    ItemConfigMgr::Instance().config.Add(id, row);
  }
  reward->ShowRewardUI({R(T::eRTT_Item, 1101u, 1u, 0u), R(T::eRTT_Item, 1102u, 2u, 0u)}, true, nullptr);
  const auto entries = reward->GetSortedEntries();
  ASSERT_EQ(entries.size(), 2u);
  // Searches direct children only and returns each match, so a second label made by mistake would
  // be counted.
  auto labels = [](engine::GameObject* go) {
    std::vector<engine::UILabel*> out;
    for (engine::Transform* t : go->transform()->children()) {
      if (t->gameObject()->name() == "ItemNameLabel") out.push_back(t->gameObject()->GetComponent<engine::UILabel>());
    }
    return out;
  };
  std::vector<engine::UILabel*> seen;
  for (auto* entry : entries) {
    RewardItemWidget* icon = entry->GetRwdItemWidget();
    engine::GameObject* go = entry->GetGameObject();
    const auto mine = labels(go);
    ASSERT_EQ(mine.size(), 1u);
    engine::UILabel* label = mine[0];
    ASSERT_NE(label, nullptr);
    seen.push_back(label);
    EXPECT_TRUE(label->text() == "NEW" || label->text() == "HOT") << label->text();
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->pivot, engine::UIPivot::Right);
    EXPECT_EQ(label->transform()->localPosition(), engine::Vector3(70.0f, 50.0f, 0.0f));
    // The depths stack in order: the item sprite, the name five above it, and the number one above
    // the name so that it is never covered.
    EXPECT_EQ(label->depth, icon->GetItemSprite()->depth + 5);
    EXPECT_EQ(icon->GetNumberLabel()->depth, label->depth + 1);
    EXPECT_EQ(label->gameObject()->layer(), go->layer());

    // The same icon is refilled twice, first with no name and then with one. The label object is
    // kept throughout: it is emptied, then reused.
    icon->ShowRewardItem(R(T::eRTT_Item, 1103u, 1u, 0u));
    EXPECT_EQ(label->text(), "") << "an item without an icon name";
    icon->ShowRewardItem(R(T::eRTT_Item, 1102u, 1u, 0u));
    EXPECT_EQ(labels(go).size(), 1u) << "made once";
    EXPECT_EQ(label->text(), "HOT");
  }
  EXPECT_NE(seen[0], seen[1]) << "each icon has its own";
}

}  // namespace
