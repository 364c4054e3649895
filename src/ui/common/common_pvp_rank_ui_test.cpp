/*
 * Tests the shared leaderboard screen through a stub handler for the league mode. The fixture
 * registers the screen and fills the host slots with a handler factory and a fixed rank and
 * points; the tests then open a mode by number and read the widgets back. The stub draws its rows
 * from the fixture's entries, which a test may change before refreshing again. The clock is
 * stepped by hand, so opening, closing and the one-minute request limit run without real waiting.
 */
#include "ui/common/common_pvp_rank_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "ui/common/common_pvp_rank_hosts.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

// A mode's handler that fills one row per entry and counts its subscriptions.
class ListHandler : public ICommonPvpRankUIHandler {
 public:
  // The list is borrowed from the fixture, so a change to its entries shows at the next Refresh.
  ListHandler(CommonPvpRankUI* ui, std::vector<CommonPvpRankItemWidget*>* rows, std::vector<pb::MsgCrossServerRankPlayerInfo>* list_)
      : ICommonPvpRankUIHandler(ui, rows), list(list_) {}
  // Counting up and down makes the value the number of live subscriptions: 1 while open, 0 once
  // closed, and 2 if a reopening subscribed twice.
  void OnPreOpen() override { ++subscribed; }
  void OnPreClose() override { --subscribed; }
  void GetRankReq() override { ++requests; }
  void Refresh() override {
    // GetWidget may append to the row list, so the hiding loop below runs after the entries are
    // placed.
    for (std::size_t i = 0; i < list->size(); ++i) rankUI->GetWidget(static_cast<std::int32_t>(i))->Refresh((*list)[i]);
    for (std::size_t i = list->size(); i < rankItemList->size(); ++i) (*rankItemList)[i]->SetVisible(false);
    rankUI->Reposition();
  }
  int subscribed = 0;
  int requests = 0;

 private:
  std::vector<pb::MsgCrossServerRankPlayerInfo>* list;
};

// The rank doubles as the player id. The empty avatar message is created so that the field counts
// as present.
pb::MsgCrossServerRankPlayerInfo Entry(std::uint32_t rank, const std::string& name, std::uint32_t server, std::uint32_t point) {
  pb::MsgCrossServerRankPlayerInfo e;
  e.set_rankindex(rank);
  e.set_pvppoint(point);
  pb::MsgCrossServerPlayerInfo* p = e.mutable_serverplayerinfo();
  p->set_playerid(rank);
  p->set_name(name);
  p->set_lv(10);
  p->set_roletype(1);
  p->set_headimage(1);
  p->mutable_avatarinfo();
  p->set_servernumber(server);
  return e;
}

class CommonPvpRankUITest : public DialogTest {
 protected:
  void SetUp() override {
    // Before the framework's Init makes the start-up screens by name.
    UIMgr::Instance().RegisterUIType<CommonPvpRankUI>();
    DialogTest::SetUp();
    Messages("CommonPvpRankUI_0\tLeague ranking\nCommonPvpRankUI_3\tLegend damage\nCommonPvpRankItemWidget_0\t-zone\nPlayerNoInRank\tNot ranked\n");
    CommonPvpRankHosts& hosts = CommonPvpRankHosts::Instance();
    hosts.crossServPvpHandler = [this](CommonPvpRankUI* ui, std::vector<CommonPvpRankItemWidget*>* rows) {
      auto h = std::make_shared<ListHandler>(ui, rows, &entries);
      // A plain pointer for the tests to inspect; the returned shared pointer is what keeps the
      // handler alive.
      league = h.get();
      return h;
    };
    // Rank 0 stands for not ranked. Other arguments give 99, so a screen asking for the wrong list
    // would fail the own-row check.
    hosts.getLeagueRankIndex = [](std::int32_t type, std::int32_t kind) { return type == 1 && kind == 0 ? 0u : 99u; };
    hosts.getLeaguePoint = [](std::int32_t, std::int32_t) { return 1200u; };
  }
  void TearDown() override {
    DialogTest::TearDown();
  }
  CommonPvpRankUI* Open(std::int32_t type) {
    CommonPvpRankUI* ui = CommonPvpRankUI::Instance();
    EXPECT_NE(ui, nullptr);
    ui->ShowUI(type);
    // Opening may take several clock steps; the limit of 50 turns a screen that never shows into a
    // failed check instead of an endless loop.
    for (int i = 0; i < 50 && !ui->IsVisible(); ++i) clock.Step();
    clock.StepFrames(5);
    EXPECT_TRUE(ui->IsVisible());
    return ui;
  }
  void Close(CommonPvpRankUI* ui) {
    ui->SetVisible(false, false);
    clock.StepFrames(10);
  }

  // Ranks 3 and 4 lie on either side of the border between picture and number ranks.
  std::vector<pb::MsgCrossServerRankPlayerInfo> entries{Entry(3, "Ivy", 12, 900), Entry(4, "Oren", 7, 850)};
  ListHandler* league = nullptr;
};

TEST_F(CommonPvpRankUITest, TheLeagueListShowsPictureRanksNumberRanksServersAndTheOwnRow) {
  CommonPvpRankUI* ui = Open(1);
  ASSERT_NE(league, nullptr);
  EXPECT_EQ(ui->GetTitleLabel()->text(), "League ranking");
  ASSERT_EQ(ui->GetRankItemList().size(), 2u);
  CommonPvpRankItemWidget* third = ui->GetRankItemList()[0];
  CommonPvpRankItemWidget* fourth = ui->GetRankItemList()[1];
  EXPECT_TRUE(third->GetRankSprite()->gameObject()->activeSelf());
  EXPECT_EQ(third->GetRankSprite()->spriteName, "Arena_Rank3Bg");
  EXPECT_FALSE(third->GetRankLabel()->gameObject()->activeSelf());
  EXPECT_FALSE(fourth->GetRankSprite()->gameObject()->activeSelf());
  EXPECT_TRUE(fourth->GetRankLabel()->gameObject()->activeSelf());
  EXPECT_EQ(fourth->GetRankLabel()->text(), "4");
  EXPECT_EQ(third->GetServerLabel()->text(), "12-zone");
  EXPECT_EQ(third->GetNameLabel()->text(), "Ivy");
  EXPECT_EQ(third->GetPointLabel()->text(), "900");
  EXPECT_FALSE(third->GetWinsLabel()->gameObject()->activeSelf());
  EXPECT_TRUE(third->GetCheckFormationButton()->gameObject()->activeSelf());

  CommonPvpSelfRankContanier* own = ui->GetSelfRankContainer(1);
  EXPECT_TRUE(own->IsVisible());
  EXPECT_EQ(own->GetRankLabel()->text(), "Not ranked");
  EXPECT_EQ(own->GetPointLabel()->text(), "1200");
  EXPECT_FALSE(own->GetPlayerLevel()->gameObject()->activeSelf());
  EXPECT_TRUE(ui->GetTitle(0)->gameObject()->activeSelf());
  EXPECT_FALSE(ui->GetTitle(1)->gameObject()->activeSelf());
  EXPECT_FALSE(ui->GetSelfRankContainer(2)->IsVisible());
  EXPECT_FALSE(ui->GetSelfRankContainer(4)->IsVisible());
  // The list's panel is laid out for the league's own row.
  const engine::UIPanel* panel = engine::UIPanel::Find(third->GetParentGO());
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(panel->clipCenter.y, -46.0f);
  EXPECT_FLOAT_EQ(panel->clipSize.y, 636.0f);
  EXPECT_FLOAT_EQ(panel->clipSoftness.x, 4.0f);
  EXPECT_FLOAT_EQ(panel->clipOffset.x, 0.0f);

  // A shorter list hides the surplus row; a row for the next position is made once.
  entries.pop_back();
  // One entry is left, so row 0 is filled again and row 1 is hidden. The list still holds 2 rows,
  // and asking for position 2 below makes the third.
  league->Refresh();
  EXPECT_FALSE(fourth->GetParentGO()->activeSelf());
  const std::size_t rows = ui->GetRankItemList().size();
  EXPECT_NE(ui->GetWidget(static_cast<std::int32_t>(rows)), nullptr);
  EXPECT_EQ(ui->GetRankItemList().size(), rows + 1);
  EXPECT_EQ(ui->GetWidget(static_cast<std::int32_t>(rows)), ui->GetRankItemList().back());
  EXPECT_EQ(ui->GetRankItemList().size(), rows + 1);
}

TEST_F(CommonPvpRankUITest, HandlersStaySubscribedOnceAcrossReopeningAndRequestOncePerMinute) {
  // Puts the clock past the one-minute limit, so that the first opening is free to send its
  // request.
  clock.Step(61.0f);
  CommonPvpRankUI* ui = Open(1);
  ASSERT_NE(league, nullptr);
  EXPECT_EQ(league->subscribed, 1);
  EXPECT_EQ(league->requests, 1);
  league->OnGetRankRes(true);
  Close(ui);
  EXPECT_EQ(league->subscribed, 0);
  Open(1);
  EXPECT_EQ(league->subscribed, 1);
  EXPECT_EQ(league->requests, 1);  // within a minute of the answer: the held list only
  Close(ui);
  // Added to the frames already run, this takes the time since the answer past a minute, so the
  // next opening asks again.
  clock.Step(60.0f);
  Open(1);
  EXPECT_EQ(league->subscribed, 1);
  EXPECT_EQ(league->requests, 2);
}

TEST_F(CommonPvpRankUITest, TheLegendaryModeShowsNoOwnRowAndWithoutItsScriptNoList) {
  CommonPvpRankUI* ui = Open(4);
  EXPECT_EQ(ui->GetTitleLabel()->text(), "Legend damage");
  // There is no handler for this mode here, yet the title is set: mode 4 reads message
  // CommonPvpRankUI_3, just as mode 1 reads CommonPvpRankUI_0.
  EXPECT_EQ(ui->GetHandler(4), nullptr);
  for (std::int32_t i = 1; i <= 4; ++i) EXPECT_FALSE(ui->GetSelfRankContainer(i)->IsVisible()) << i;
  EXPECT_TRUE(ui->GetRankItemList().empty());
  EXPECT_EQ(ui->GetCurrentType(), 4);
  Close(ui);
  EXPECT_EQ(ui->GetCurrentType(), 4);
}

}  // namespace
