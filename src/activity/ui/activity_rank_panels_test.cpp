// The rank widgets and the catch-pet, arena and pay rank panels on the shipped window template,
// fed by the ranking managers' answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/rank_pay_mgr.h"
#include "activity/ui/activity_rank_ui_modules.h"
#include "activity/ui/activity_rank_widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/arena.pb.h"
#include "proto/rank.pb.h"
#include "pvp/rank/rank_reward_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/ui_tab_container.h"
#include "ui/widgets/widget_tools.h"

namespace {

using namespace activity_test;

// These paths start at the activity window that SetUp stores, and the widget tests append the row,
// badge or reward path below them. The catch-pet and pay panels share their inner layout, so one
// suffix, such as the RankIndexContainer of a RankItem, fits both.
constexpr const char* kCatchContainer = "ActivityContainer/RankCatchPetContainer";
constexpr const char* kPayContainer = "ActivityContainer/RankPayContainer";

// Reads the object's own active flag. A null pointer counts as hidden, so a false result does not
// tell a hidden widget from a missing one.
bool RankShown(const engine::GameObject* go) { return go != nullptr && go->activeSelf(); }
bool RankShown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

// Each test gets freshly initialised managers and its own window, then plays the server by handing
// messages to Receive and reads the client's side back through TakeSent. Panels are locals of the
// tests, so they are destroyed while the managers still exist, before TearDown.
class RankPanelsTest : public NetScreenFixture {
 protected:
  // The managers come up first because the panels look them up as soon as they open. Messages
  // takes one key and text per line, split by a tab, and the tests compare against these short
  // texts. The closing TakeSent drops frames left from the set-up, so a test starts counting from
  // zero.
  void SetUp() override {
    NetScreenFixture::SetUp();
    UILogicToolMgr::Instance().Init();
    ActivityInfoMgr::Instance().Init();
    RankRewardMgr::Instance().Init();
    RankPayMgr::Instance().Init();
    window = ActivityWindow(uiRoot);
    ASSERT_NE(window, nullptr);
    Messages("PlayerNoInRank\tnot ranked\nPvpLeagueRewardUI_Rank1\trank {0}\nActivityRankPayNumberGridItem_1\tranks {0}-{1}\n");
    (void)TakeSent();
  }
  // Releases in the reverse order of SetUp, with the base fixture last because the managers were
  // set up on top of it.
  void TearDown() override {
    RankPayMgr::Instance().Release();
    RankRewardMgr::Instance().Release();
    ActivityInfoMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  engine::GameObject* Part(const std::string& path) { return widget_tools::Child(window, path); }
  static void ReceiveList(const pb::MsgActivityInfoRes& list) { Receive(MSG_ACTIVITY_INFO_RES, list); }
  // TakeSent empties the store, so a call reports what went out since the previous one. The checks
  // for one request over two openings, and for none on a return to the list tab, rest on this.
  std::vector<std::uint32_t> SentTypes() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) types.push_back(f.type);
    return types;
  }
  // Sends the player's own figures. They travel apart from the ranking list, so a test that
  // compares a count with a tier has to send both messages.
  static void Base(std::uint32_t caught, std::uint32_t points, std::vector<std::uint32_t> catchIds = {}) {
    pb::MsgRankBaseInfoSync sync;
    sync.set_catchnumber(caught);
    sync.set_maxarenapoint(points);
    for (std::uint32_t id : catchIds) sync.add_catchpetrwdidlist(id);
    Receive(MSG_RANK_BASEINFO_SYNC, sync);
  }
  // Builds ranks 1 to lines with player id 1000 + rank, so rank 2 is player 1002. The value 200 -
  // r is unsigned arithmetic: 150 lines end at 50, while more than 200 lines would wrap round. own
  // is the player's rank, 0 for none.
  static void CatchList(std::uint32_t lines, std::uint32_t own) {
    pb::MsgRankCatchPetInfoRes res;
    res.set_currankindex(own);
    for (std::uint32_t r = 1; r <= lines; ++r) {
      pb::MsgRankItem* item = res.add_rankitemlist();
      item->set_rankindex(r);
      item->set_playerid(1000 + r);
      item->set_playername("P" + std::to_string(r));
      item->set_valuenumber(200 - r);
    }
    Receive(MSG_RANK_CATCHPET_INFO_RES, res);
  }
  // The own rank is fixed at 0 here, which the "not ranked" check on the arena panel relies on.
  static void ArenaList(std::uint32_t lines) {
    pb::MsgRankArenaInfoRes res;
    res.set_currankindex(0);
    for (std::uint32_t r = 1; r <= lines; ++r) {
      pb::MsgArenaRankItem* item = res.add_msgranitems();
      item->set_userid(r);
      item->set_name("A");
      item->set_lv(1);
      item->set_arenapoint(5000 - r);
      item->set_rankindex(r);
      item->set_headimage(1);
    }
    Receive(MSG_RANK_ARENA_INFO_RES, res);
  }

  engine::GameObject* window = nullptr;
};

// ---- widgets ----

TEST_F(RankPanelsTest, BadgesShowHeadSpritesForTheFirstThreeAndTheNumberBelow) {
  ActivityRankRankIndexWidget badge(Part(std::string(kCatchContainer) + "/InfoContainer/RankContainer/RankScrollView/RankItem/RankIndexContainer"));
  ActivityRankRankIndexWidget2 payBadge(Part(std::string(kPayContainer) + "/InfoContainer/RankContainer/RankScrollView/RankItem/RankIndexContainer"));
  struct Case {
    std::uint32_t rank;
    const char* bg;    // the first badge's background, "" when hidden
    const char* top;   // the first badge's head sprite
    const char* pay;   // the pay badge's sprite name
    bool number;
  };
  // Rank 4 is the first without a head sprite, so the cases cover both sides of the change. The
  // pay badge's sprite name is compared for rank 4 too, although that sprite is then hidden; the
  // empty bg and top of that case are not compared.
  for (const Case& c : {Case{1, "RankUI_Head1_Bg4", "RankUI_Head1_Bg3", "pvp_reward_bg1", false},
                        Case{2, "RankUI_Head2_Bg4", "RankUI_Head2_Bg3", "pvp_reward_bg2", false},
                        Case{3, "RankUI_Head3_Bg4", "RankUI_Head3_Bg3", "pvp_reward_bg3", false},
                        Case{4, "", "", "pvp_reward_bg10", true}}) {
    SCOPED_TRACE(c.rank);
    badge.SetRankIndex(c.rank);
    payBadge.SetRankIndex(c.rank);
    EXPECT_EQ(RankShown(badge.GetNormalRankWidget()), c.number);
    EXPECT_EQ(RankShown(badge.GetRankBgSprite()), !c.number);
    EXPECT_EQ(RankShown(payBadge.GetNormalRankWidget()), c.number);
    EXPECT_EQ(RankShown(payBadge.GetTop3RankSprite()), !c.number);
    EXPECT_EQ(payBadge.GetTop3RankSprite()->spriteName, c.pay);
    if (c.number) {
      EXPECT_EQ(badge.GetNormalRankLabel()->text(), "4");
      EXPECT_EQ(payBadge.GetNormalRankLabel()->text(), "4");
    } else {
      EXPECT_EQ(badge.GetRankBgSprite()->spriteName, c.bg);
      EXPECT_EQ(badge.GetTop3RankSprite()->spriteName, c.top);
    }
  }
}

TEST_F(RankPanelsTest, TierNamesSortReachedThenUnreachedThenClaimedAndShowOneButton) {
  ActivityRankNumberGridItem tier;
  tier.Init(Part(std::string(kCatchContainer) + "/InfoContainer/RewardContainer/RewardScrollView/RewardItem"));
  struct Case {
    bool reached, claimed;
    const char* name;
    bool button, notReached, mark;
  };
  const std::vector<RewardItem> five(5, RewardItem(eRewardItemType::eRTT_Gold, 0u, 100u, 0u));
  // The grids sort rows alphabetically by object name, so the leading digit does the grouping: 1
  // for reached, 2 for unreached, 3 for claimed. The value is 10 in all three cases, so the other
  // digits stay 00999990 and the state alone moves the row.
  for (const Case& c : {Case{true, false, "100999990", true, false, false}, Case{false, false, "200999990", false, true, false},
                        Case{true, true, "300999990", false, false, true}}) {
    SCOPED_TRACE(c.name);
    // One widget goes through the three states in turn, so a state must also switch off what the
    // state before it had shown.
    tier.Refresh(10, five, c.reached, c.claimed);
    EXPECT_EQ(tier.GetGameObject()->name(), c.name);
    EXPECT_EQ(tier.GetValueLabel()->text(), "10");
    EXPECT_EQ(RankShown(tier.GetButtonContainer()->GetRwdButton()), c.button);
    EXPECT_EQ(RankShown(tier.GetButtonContainer()->GetNoFinishLabel()), c.notReached);
    EXPECT_EQ(RankShown(tier.GetButtonContainer()->GetRwdSprite()), c.mark);
  }
  for (std::size_t i = 0; i < ActivityRankNumberGridItem::kRewardCount; ++i) EXPECT_TRUE(tier.GetRewardWidget(i)->IsVisible()) << i;

  // The claim goes out by the tier's kind.
  for (const bool arena : {false, true}) {
    tier.SetRwdCfg(arena, 12);
    tier.OnGetRwd();
    const std::vector<SentFrame> sent = TakeSent();
    // Stops the test when nothing was sent, since sent[0] below would read past the end.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, arena ? MSG_RANK_ARENA_GETREWARD_REQ : MSG_RANK_CATCHPET_GETREWARD_REQ);
  }
}

TEST_F(RankPanelsTest, ALineWithoutAPlayerIgnoresClicksAndTheOwnLineNamesRankZero) {
  ActivityRankGridItem line;
  line.Init(Part(std::string(kCatchContainer) + "/InfoContainer/RankContainer/RankScrollView/RankItem"));
  // The second argument is the player id, and 0 stands for a line with no player behind it.
  line.Refresh(1, 0, 1, "Nobody", 5, {RewardItem(eRewardItemType::eRTT_Gold, 0u, 100u, 0u)});
  // The name has a fixed width, as alphabetical sorting needs: plain numbers would put 10 before
  // 2, while 100002 comes before 100010.
  EXPECT_EQ(line.GetGameObject()->name(), "100001");
  EXPECT_TRUE(line.GetRewardWidget(0)->IsVisible());
  EXPECT_FALSE(line.GetRewardWidget(1)->IsVisible()) << "one reward leaves the others cleared";
  line.GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_TRUE(TakeSent().empty());

  ActivityRankPlayerInfoContainer own(Part(std::string(kCatchContainer) + "/InfoContainer/PlayerInfoContainer"));
  // Rank 0 means no place in the ranking and takes the PlayerNoInRank text, while 7 is printed as
  // it is.
  for (const auto& [rank, text] : {std::pair<std::uint32_t, const char*>{0, "not ranked"}, {7, "7"}}) {
    own.Refresh(rank, 42);
    EXPECT_EQ(own.GetPlayerRankLabel()->text(), text);
    EXPECT_EQ(own.GetValueLabel()->text(), "42") << "the value shows in both cases";
  }
}

TEST_F(RankPanelsTest, PayRangesReadAsOneRankOrARange) {
  using R = std::vector<std::uint32_t>;
  // The cases point at these vectors, so they are declared ahead of the loop and outlive it. Two
  // equal ends collapse to the single-rank text, and a list that is null, empty or longer than two
  // gives an empty string.
  const R one{1}, same{1, 1}, range{4, 10}, three{1, 2, 3}, none;
  struct Case {
    const R* range;
    const char* text;
  };
  for (const Case& c : {Case{&one, "rank 1"}, Case{&same, "rank 1"}, Case{&range, "ranks 4-10"}, Case{&three, ""}, Case{&none, ""},
                        Case{nullptr, ""}}) {
    EXPECT_EQ(ActivityRankPayNumberGridItem::RangeText(c.range), c.text);
  }
}

// ---- catch-pet and arena panels ----

TEST_F(RankPanelsTest, OnlyRanksWithinATierAreListedAndTheArenaListStopsAtAHundred) {
  // The catch-pet tiers cover ranks 1, 2 to 3 and 4 to 10, leaving 11 and up without one. The
  // arena tier reaches to 200, so what shortens that list to 100 can be the line limit alone and
  // not a missing tier.
  ReceiveList(List({Activity(1, true, 1, {Reward(1, 1, {Thing(2, 50)}, 1, 1), Reward(1, 2, {Thing(2, 30)}, 2, 3), Reward(1, 3, {}, 4, 10)}),
                    Activity(2, true, 1, {Reward(1, 1, {Thing(2, 50)}, 1, 200)})}));
  ActivityRankCatchPetUIModule catchPanel(Part(kCatchContainer));
  catchPanel.SetVisible(true);
  EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_RANK_CATCHPET_INFO_REQ});
  CatchList(12, 7);
  EXPECT_EQ(catchPanel.GetRankGrid()->GetCount(), 10) << "ranks 11 and 12 hold no tier";
  EXPECT_EQ(catchPanel.GetRankGrid()->GetValue(11), nullptr);
  EXPECT_EQ(catchPanel.GetRankGrid()->GetValue(2)->GetPlayerId(), 1002u);
  EXPECT_EQ(catchPanel.GetPlayerInfoContainer()->GetPlayerRankLabel()->text(), "7");

  ActivityRankArenaUIModule arenaPanel(Part("ActivityContainer/RankArenaContainer"));
  arenaPanel.SetVisible(true);
  ArenaList(150);
  EXPECT_EQ(arenaPanel.GetRankGrid()->GetCount(), 100);
  EXPECT_EQ(arenaPanel.GetPlayerInfoContainer()->GetPlayerRankLabel()->text(), "not ranked");
  // The catch-pet list keeps every line that has a tier.
  ReceiveList(List({Activity(1, true, 1, {Reward(1, 1, {}, 1, 200)})}));
  // The panel is still open and subscribed, so this answer redraws it without a new opening. With
  // one tier from 1 to 200 no line is dropped, which shows that the arena's limit does not apply
  // here.
  CatchList(150, 0);
  EXPECT_EQ(catchPanel.GetRankGrid()->GetCount(), 150);
}

TEST_F(RankPanelsTest, ANumberTierIsReachedAtItsNumberAndTheRedPointNeedsAnOpenActivity) {
  // The tier's number is 50, so 49 falls one short and 50 meets it exactly.
  for (const auto& [caught, reached] : {std::pair<std::uint32_t, bool>{49, false}, {50, true}}) {
    SCOPED_TRACE(caught);
    ReceiveList(List({Activity(1, true, 1, {Reward(0, 11, {Thing(2, 10)}, 50)})}));
    Base(caught, 0);
    // The count rows are drawn once a ranking answer is kept, so one is needed here although the
    // test never looks at the list.
    CatchList(1, 1);
    ActivityRankCatchPetUIModule panel(Part(kCatchContainer));
    panel.SetVisible(true);
    panel.GetTabContainer()->SelectTab(2);
    // Rows of the count grid are keyed by reward id, here 11, and not by position.
    ActivityRankNumberGridItem* tier = panel.GetNumberRwdGrid()->GetValue(11);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(RankShown(tier->GetButtonContainer()->GetRwdButton()), reached);
    EXPECT_EQ(panel.IsHaveRedPoint(), reached);
    EXPECT_EQ(RankShown(panel.GetRedSprite()), reached);
    // The same tier with the activity closed: a reached, unclaimed reward no longer raises the red
    // point.
    ReceiveList(List({Activity(1, false, 1, {Reward(0, 11, {Thing(2, 10)}, 50)})}));
    EXPECT_FALSE(panel.IsHaveRedPoint()) << "closed";
    panel.SetVisible(false);
  }
}

TEST_F(RankPanelsTest, TwoOpeningsWithinAMinuteSendOneRequestAndTheSecondDrawsTheKeptList) {
  ReceiveList(List({Activity(1, true, 1, {Reward(1, 1, {}, 1, 10)})}));
  ActivityRankCatchPetUIModule panel(Part(kCatchContainer));
  panel.SetVisible(true);
  CatchList(3, 2);
  panel.SetVisible(false);
  // Empties the grid by hand, so the three rows counted below can come from the second opening
  // alone.
  panel.GetRankGrid()->RemoveAll();
  clock.Step(30.0f);
  panel.SetVisible(true);
  EXPECT_EQ(panel.GetRankGrid()->GetCount(), 3) << "drawn at once from the kept answer";
  EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_RANK_CATCHPET_INFO_REQ});
}

// The count tab chosen before the list's answer: the answer draws its rows, not the list.
TEST_F(RankPanelsTest, TheCountTabChosenBeforeTheAnswerIsDrawnWhenItComes) {
  ReceiveList(List({Activity(1, true, 1, {Reward(0, 11, {Thing(2, 10)}, 1), Reward(1, 1, {}, 1, 10)})}));
  Base(1, 0);
  ActivityRankCatchPetUIModule panel(Part(kCatchContainer));
  panel.SetVisible(true);
  panel.GetTabContainer()->SelectTab(2);
  EXPECT_EQ(panel.GetNumberRwdGrid()->GetCount(), 0) << "no answer yet";
  // The answer reaches the panel while tab 2 is chosen, so it fills the count rows. Going back to
  // tab 1 then draws the three lines from the kept answer.
  CatchList(3, 1);
  ASSERT_NE(panel.GetNumberRwdGrid()->GetValue(11), nullptr);
  EXPECT_EQ(panel.GetRankGrid()->GetCount(), 0) << "the list tab is not drawn over the counts";
  panel.GetTabContainer()->SelectTab(1);
  EXPECT_EQ(panel.GetRankGrid()->GetCount(), 3);
}

// ---- pay panel ----

TEST_F(RankPanelsTest, ThePayPanelShowsAmountsOwnRankTiersInOrderAndNeverARedPoint) {
  ReceiveList(List({Activity(14, true, 1, {Reward(0, 2, {Thing(2, 100)}, 4, 10), Reward(0, 1, {Thing(2, 200)}, 1, 1)})}));
  ActivityRankPayUIModule panel(Part(kPayContainer));
  // Keeps the template's own text, because an own rank of 0 must leave the label as it was.
  const std::string before = panel.GetMyRankIndexLabel()->text();
  panel.SetVisible(true);
  EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_RANK_PAY_INFO_REQ});
  pb::MsgRankPayBaseInfoSync base;
  base.set_paynumber(99);
  base.set_ancientsivler(300);
  base.set_ancientgold(15);
  Receive(MSG_RANK_PAY_BASEINFO_SYNC, base);
  EXPECT_EQ(panel.GetSilverLabel()->text(), "300");
  EXPECT_EQ(panel.GetGoldLabel()->text(), "15");

  // Rank 0 has to come first: after the case of 7 the label would read "rank 7" and could no
  // longer equal the text kept above.
  for (const auto& [own, text] : {std::pair<std::uint32_t, std::string>{0, before}, {7, "rank 7"}}) {
    pb::MsgRankPayInfoRes res;
    res.set_currankindex(own);
    pb::MsgRankPayItem* item = res.add_rankitemlist();
    item->set_rankindex(1);
    item->set_playername("Ria");
    item->set_ancientgold(15);
    item->set_ancientsivler(300);
    Receive(MSG_RANK_PAY_INFO_RES, res);
    EXPECT_EQ(panel.GetMyRankIndexLabel()->text(), text);
    ASSERT_NE(panel.GetRankGrid()->GetValue(1), nullptr);
    EXPECT_EQ(panel.GetRankGrid()->GetValue(1)->GetGoldValueLabel()->text(), "15");
  }

  panel.GetTabContainer()->SelectTab(2);
  ASSERT_EQ(panel.GetNumberRwdGrid()->GetCount(), 2);
  EXPECT_EQ(panel.GetNumberRwdGrid()->GetValue(2)->GetValueLabel()->text(), "ranks 4-10");
  // Reward 2 is first in the message and reward 1 second, so the name follows the position in the
  // record and not the reward id or the ranks.
  EXPECT_EQ(panel.GetNumberRwdGrid()->GetValue(2)->GetGameObject()->name(), "101000000") << "the record's order";
  EXPECT_EQ(panel.GetNumberRwdGrid()->GetValue(1)->GetValueLabel()->text(), "rank 1");
  panel.GetTabContainer()->SelectTab(1);
  EXPECT_TRUE(SentTypes().empty()) << "back within a minute: the kept list";
  EXPECT_EQ(panel.GetRankGrid()->GetCount(), 1);
  EXPECT_FALSE(panel.IsHaveRedPoint());
}

}  // namespace
