// The cross league's list and text screens on the shipped templates, fed over a loopback
// connection: the rank screen's cross and honour pages with their own fight types and the empty
// list's close, the ranking screen's rows by place, the reward tiers' bounds and slots, and the
// rule text's paragraphs with the stored rule number.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/manager/activity_info_mgr.h"
#include "core/util/engine_extends.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "proto/activity.pb.h"
#include "proto/cross_pvp_league.pb.h"
#include "proto/msg_types.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "pvp/cross/screens/cross_serv_pvp_rank_handlers.h"
#include "pvp/cross/screens/cross_serv_pvp_rank_ui.h"
#include "pvp/cross/screens/cross_serv_pvp_reward_ui.h"
#include "pvp/cross/screens/cross_serv_rule_ui.h"
#include "ui/common/common_pvp_rank_hosts.h"
#include "ui/common/common_pvp_rank_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/player/player_mgr.h"

namespace cross_serv_screens_test {

// Sets up the screens, their handlers and the managers for one test and undoes it afterwards.
// RankReply and Steps work as a pair: a reply is injected, then the clock runs some frames so that
// its effects are in place before the checks.
class CrossListScreensTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr& ui = UIMgr::Instance();
    ui.RegisterUIType<CommonPvpRankUI>();
    ui.RegisterUIType<CrossServPvpRankUI>();
    ui.RegisterUIType<CrossServPvpRewardUI>();
    ui.RegisterUIType<CrossServRuleUI>();
    CommonPvpRankHosts& hosts = CommonPvpRankHosts::Instance();
    // The handler factories sit in a singleton that outlives the test, so TearDown sets them back
    // to null.
    hosts.crossServPvpHandler = [](CommonPvpRankUI* _ui, std::vector<CommonPvpRankItemWidget*>* _rows) -> std::shared_ptr<ICommonPvpRankUIHandler> {
      return std::make_shared<CrossServPvpRankUIHandler>(_ui, _rows);
    };
    hosts.honorPvpHandler = [](CommonPvpRankUI* _ui, std::vector<CommonPvpRankItemWidget*>* _rows) -> std::shared_ptr<ICommonPvpRankUIHandler> {
      return std::make_shared<HonorPvpRankUIHandler>(_ui, _rows);
    };
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    // One message per line, id and text parted by a tab. The tests compare the recorded hints with
    // these very texts.
    Messages("CrossServPvpRankUIHandler_0\tnobody ranked\nCrossServPvpRankUI_0\tno ranking\nCrossServPvpRwdWidget_0\tyyyy.MM.dd\n");
    UILogicToolMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    cross.Init();
    ActivityInfoMgr::Instance().Init();
  }
  void TearDown() override {
    // The managers are released in the reverse order of their Init, and before the base fixture is
    // torn down.
    ActivityInfoMgr::Instance().Release();
    cross.Release();
    PlayerMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    CommonPvpRankHosts::Instance().crossServPvpHandler = nullptr;
    CommonPvpRankHosts::Instance().honorPvpHandler = nullptr;
    NetScreenFixture::TearDown();
  }
  void Steps(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step();
  }
  // A rank reply of a fight type with the given places, each player named after its place.
  static void RankReply(std::uint32_t fightType, const std::vector<std::uint32_t>& places) {
    pb::MsgCrossPvpLeagueRankRes res;
    res.set_crossfighttype(fightType);
    for (const std::uint32_t p : places) {
      auto* row = res.add_rankplayerinfo();
      row->set_rankindex(p);
      // Points fall as the place number grows: place 1 gets 1999, place 17 gets 1983.
      row->set_pvppoint(2000 - p);
      pb::MsgCrossServerPlayerInfo* player = row->mutable_serverplayerinfo();
      // The id is offset from the place, so the player at place 2 has id 102 and the name "p2",
      // and the two numbers cannot be mistaken for each other.
      player->set_playerid(100 + p);
      player->set_name("p" + std::to_string(p));
      player->set_lv(5);
      player->set_headimage(1);
    }
    Receive(MSG_CROSSPVPLEAGUE_RANK_RES, res);
  }
  // Counts the active rows; the length of the list alone would not tell how many the player sees.
  static std::size_t ShownRows(const CommonPvpRankUI& ui) {
    std::size_t shown = 0;
    for (const CommonPvpRankItemWidget* row : ui.GetRankItemList()) shown += row->GetParentGO()->activeSelf() ? 1 : 0;
    return shown;
  }

  CrossPvpLeagueMgr& cross = CrossPvpLeagueMgr::Instance();
};

// Page 1 follows fight type 1 and page 3 follows type 3. The first case sends type 3 to page 1,
// which shows nothing, yet the manager keeps those two entries; that is why page 3 shows two rows
// in the third case although the reply there is of type 1. In the last case page 1 still has its
// three rows from the second.
TEST_F(CrossListScreensTest, EachPageListsOnlyItsOwnFightTypeWhileItIsShown) {
  CommonPvpRankUI* rank = CommonPvpRankUI::Instance();
  struct Case {
    std::int32_t page;
    std::uint32_t replyType;
    std::size_t rows;
  };
  // The manager keeps each list, so a page opens on its list of an earlier case; a reply it
  // ignores leaves that.
  for (const Case c : {Case{1, 3, 0}, Case{1, 1, 3}, Case{3, 1, 2}, Case{3, 3, 2}, Case{1, 3, 3}}) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " reply " << c.replyType);
    rank->ShowUI(c.page);
    Steps();
    ASSERT_TRUE(rank->IsVisible());
    // Type 1 replies hold three places and the others two, so the row count tells which list is on
    // show.
    RankReply(c.replyType, c.replyType == 1 ? std::vector<std::uint32_t>{1, 2, 3} : std::vector<std::uint32_t>{1, 2});
    Steps();
    EXPECT_EQ(ShownRows(*rank), c.rows);
    if (c.rows == 3) { EXPECT_EQ(rank->GetRankItemList()[2]->GetNameLabel()->text(), "p3"); }
    rank->SetVisible(false, false);
    Steps();
  }
  // No hint may come up, not even in the first case: a reply of the wrong type must not be taken
  // for an empty list.
  EXPECT_TRUE(hints.empty());
}

TEST_F(CrossListScreensTest, AnEmptyListClosesTheRankScreenWithItsHint) {
  CommonPvpRankUI* rank = CommonPvpRankUI::Instance();
  rank->ShowUI(1);
  Steps();
  // The list is filled first, so the empty reply that follows has to close an open screen and also
  // remove rows already shown.
  RankReply(1, {1, 2});
  Steps();
  ASSERT_TRUE(rank->IsVisible());
  RankReply(1, {});
  Steps();
  EXPECT_FALSE(rank->IsVisible());
  EXPECT_EQ(hints, std::vector<std::string>{"nobody ranked"});
  EXPECT_EQ(ShownRows(*rank), 0u);
}

TEST_F(CrossListScreensTest, TheRankingScreenNamesRowsByPlaceAndShowsMedalsForTheFirstThree) {
  // The places come unsorted and with a gap, and before the screen opens. The rows must thus be
  // built from the list the manager kept and be found by place, not by position.
  RankReply(1, {17, 2, 1});
  CrossServPvpRankUI* ui = CrossServPvpRankUI::Instance();
  ui->SetVisible(true, false);
  Steps();
  CrossServPvpRankUI::Grid* grid = ui->GetGrid();
  ASSERT_EQ(grid->GetCount(), 3);
  struct Case {
    std::uint32_t place;
    const char* name;
    bool top3;
  };
  // A row object is named 1000 plus its place, so place 17 becomes "1017".
  for (const Case c : {Case{1, "1001", true}, Case{2, "1002", true}, Case{17, "1017", false}}) {
    SCOPED_TRACE(c.place);
    CrossServPvpRankItemWidget* row = grid->GetValue(c.place);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetGameObject()->name(), c.name);
    EXPECT_EQ(row->GetTop3Widget()->activeSelf(), c.top3);
    EXPECT_EQ(row->GetOtherRankWidget()->activeSelf(), !c.top3);
    // Runs for the first three places only. For place 2, medal 2 must be active and medals 1 and 3
    // inactive.
    for (std::int32_t medal = 1; c.top3 && medal <= 3; ++medal) {
      EXPECT_EQ(row->GetRankSprite(medal)->gameObject()->activeSelf(), static_cast<std::uint32_t>(medal) == c.place) << medal;
    }
    if (!c.top3) { EXPECT_EQ(row->GetRankLabel()->text(), "17"); }
  }
  // An empty list keeps the rows with a hint; another fight type changes nothing.
  RankReply(3, {});
  // Only this reply may raise the hint; if the type 3 reply did so too, the list compared below
  // would hold two entries.
  RankReply(1, {});
  Steps();
  EXPECT_EQ(grid->GetCount(), 3);
  EXPECT_EQ(hints, std::vector<std::string>{"no ranking"});
  // A tap asks for the player and closes the screen.
  TakeSent();
  grid->GetValue(2)->OnClick();
  Steps();
  EXPECT_FALSE(ui->IsVisible());
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, MSG_PROXYPLAYER_INFO_REQ);
}

// As text "10000" would sort before "9999"; as numbers it comes after. "Removed" is no number and
// comes after those that are. A name compared with itself must give false, as a sort needs a
// strict order.
TEST_F(CrossListScreensTest, PlaceNamesCompareAsNumbers) {
  engine::GameObject* a = engine::GameObject::Create("9999", uiRoot);
  engine::GameObject* b = engine::GameObject::Create("10000", uiRoot);
  engine::GameObject* c = engine::GameObject::Create("1002", uiRoot);
  engine::GameObject* d = engine::GameObject::Create("Removed", uiRoot);
  struct Case {
    engine::GameObject* left;
    engine::GameObject* right;
    bool before;
  };
  for (const Case k : {Case{a, b, true}, Case{b, a, false}, Case{c, a, true}, Case{c, c, false}, Case{b, d, true}, Case{d, c, false}}) {
    EXPECT_EQ(CrossServPvpRankUI::CompareByPlaceName(k.left->transform(), k.right->transform()), k.before)
        << k.left->name() << " " << k.right->name();
  }
}

// Needs no fixture, since PointText is static and touches no screen. The last case shows that a
// fraction is kept while 2.0 prints as "2".
TEST(CrossServPvpRwdWidgetText, BoundsShowARangeOrOneNumber) {
  struct Case {
    float condition1;
    float condition2;
    const char* text;
  };
  for (const Case c : {Case{1000, 1999, "1000~1999"}, Case{2000, 2000, "2000"}, Case{0, 999, "0~999"}, Case{1.5f, 2.0f, "1.5~2"}}) {
    EXPECT_EQ(CrossServPvpRwdWidget::PointText(c.condition1, c.condition2), c.text) << c.text;
  }
}

TEST_F(CrossListScreensTest, TheRewardScreenShowsATierPerEntryWithUpToSixRewards) {
  pb::MsgActivityInfoRes list;
  pb::MsgActivityInfo* info = list.add_msgatyinfos();
  info->set_atycfgid(127);
  info->set_atytype(CrossServPvpRewardUI::kActivityType);
  info->set_isopen(true);
  info->set_atyparam(0);
  // Pointers to the setters let one loop give param1 to param8 the same value.
  for (const auto set : {&pb::MsgActivityInfo::set_param1, &pb::MsgActivityInfo::set_param2, &pb::MsgActivityInfo::set_param3,
                         &pb::MsgActivityInfo::set_param4, &pb::MsgActivityInfo::set_param5, &pb::MsgActivityInfo::set_param6,
                         &pb::MsgActivityInfo::set_param7, &pb::MsgActivityInfo::set_param8}) {
    (info->*set)(0.0f);
  }
  // The two times lie 604,800 seconds apart, which is seven days. The test later checks only that
  // the date label is not empty, so it does not depend on the local time zone.
  info->set_starttimestamp(1'798'977'600);
  info->set_endtimestamp(1'799'582'400);
  // Adds one entry with the given bounds and number of rewards; the rewards differ in thingparam1,
  // which counts up from 100.
  const auto tier = [info](std::uint32_t id, float low, float high, int rewards) {
    pb::MsgActivityRewardItem* item = info->add_msgatyrwditem();
    item->set_atyrwdtype(1);
    item->set_atyrwdid(id);
    item->set_condition1(low);
    item->set_condition2(high);
    item->set_condition3(0);
    item->set_condition4(0);
    for (int r = 0; r < rewards; ++r) {
      pb::MsgActivityThingRewardItem* thing = item->add_atythingrwditem();
      thing->set_atythingrwdtype(1);
      thing->set_thingparam1(100 + static_cast<std::uint32_t>(r));
      thing->set_thingparam2(0);
      thing->set_thingparam3(0);
      thing->set_thingparam4(0);
    }
  };
  tier(1, 1000, 1999, 3);
  // Equal bounds and eight rewards: this tier covers both the single number in place of a range
  // and the cut to six slots.
  tier(2, 2000, 2000, 8);
  Receive(MSG_ACTIVITY_INFO_RES, list);
  CrossServPvpRewardUI* ui = CrossServPvpRewardUI::Instance();
  ui->SetVisible(true, false);
  Steps();
  ASSERT_EQ(ui->GetTiers().size(), 2u);
  struct Case {
    std::size_t tier;
    const char* bounds;
    std::size_t filled;
  };
  for (const Case c : {Case{0, "1000~1999", 3}, Case{1, "2000", 6}}) {
    SCOPED_TRACE(c.tier);
    const CrossServPvpRwdWidget& w = *ui->GetTiers()[c.tier];
    engine::GameObject* root = w.GetParentGO();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(root, "RankMarkContainer/Point/Value")->text(), c.bounds);
    EXPECT_FALSE(EngineExtends::GetChildControl<engine::UILabel>(root, "RankMarkContainer/Time")->text().empty());
    ASSERT_EQ(w.GetSlots().size(), 6u);
    // All six slots must be active in both tiers, so the count label is what tells a filled slot
    // from an empty one. In the first tier slots 0 to 2 have a count and 3 to 5 have none.
    for (std::size_t k = 0; k < 6; ++k) {
      engine::GameObject* slot = w.GetSlots()[k]->GetParentGO();
      ASSERT_NE(slot, nullptr) << k;
      EXPECT_TRUE(slot->activeSelf()) << k;
      const std::string count = EngineExtends::GetChildControl<engine::UILabel>(slot, "NumberLabel")->text();
      EXPECT_EQ(!count.empty(), k < c.filled) << k << " " << count;
    }
  }
  // Without the activity no tier shows.
  ui->SetVisible(false, false);
  Steps();
  // Replaces the activity list with an empty one. The tier widgets made before still exist and
  // must now be hidden on the next open.
  Receive(MSG_ACTIVITY_INFO_RES, pb::MsgActivityInfoRes());
  ui->SetVisible(true, false);
  Steps();
  for (const auto& w : ui->GetTiers()) EXPECT_FALSE(w->GetParentGO()->activeSelf());
}

// The cases share one screen, so each must also clear away the one before: the empty text follows
// eight shown paragraphs and has to leave none.
TEST_F(CrossListScreensTest, TheRuleTextFillsUpToEightParagraphsAndStoresItsNumber) {
  struct Case {
    const char* text;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"a;;b ; c", {"a", "b", "c"}},
      {"1;2;3;4;5;6;7;8;9;10", {"1", "2", "3", "4", "5", "6", "7", "8"}},
      {"", {}},
  };
  CrossServRuleUI* ui = CrossServRuleUI::Instance();
  // The cases store 41, 42 and 43, so a number left over from the case before cannot pass.
  std::uint32_t number = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui->ShowUIByTabType(0);
    Steps();
    const auto sent = TakeSent();
    // Each open must send exactly one request, also when the screen was set up by an earlier case.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, MSG_CROSSPVPLEAGUE_RULEDESC_REQ);
    pb::MsgCrossPvpLeagueRuleDescRes res;
    res.set_ruledesc(c.text);
    res.set_ruledescnumber(++number);
    Receive(MSG_CROSSPVPLEAGUE_RULEDESC_RES, res);
    Steps();
    EXPECT_TRUE(ui->IsVisible());
    std::vector<std::string> shown;
    for (const auto& label : ui->GetRuleLabels()) {
      ASSERT_NE(label.Get(), nullptr);
      // A hidden paragraph keeps its old text, so whether the label's parent is active decides
      // what counts as shown.
      if (label.Get()->gameObject()->parent()->activeSelf()) shown.push_back(label.Get()->text());
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::CROSS_PVPLEAGUE_RESC_RULE_TYPE, 0), static_cast<std::int32_t>(number));
    ui->SetVisible(false, false);
    Steps();
  }
}

}  // namespace cross_serv_screens_test
