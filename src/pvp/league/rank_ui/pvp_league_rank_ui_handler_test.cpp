// The league's page of the shared rank screen over a loopback connection: the rank manager's
// league list in place order with the player's own row, the request once a minute, and league
// answers that arrive while the screen shows another mode.
#include "pvp/league/rank_ui/pvp_league_rank_ui_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "proto/msg_types.h"
#include "proto/pvp_league.pb.h"
#include "pvp/rank/rank_mgr.h"
#include "ui/common/common_pvp_rank_hosts.h"
#include "ui/common/common_pvp_rank_ui.h"

namespace league_rank_handler_test {

class LeagueRankHandlerTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<CommonPvpRankUI>();
    NetScreenFixture::SetUp();
    Messages("CommonPvpRankUI_5\tLeague Ranking\nPlayerNoInRank\tNot ranked\n");
    CommonPvpRankHosts& hosts = CommonPvpRankHosts::Instance();
    hosts.pvpLeagueHandler = [](CommonPvpRankUI* ui, std::vector<CommonPvpRankItemWidget*>* rows) {
      return std::make_shared<PvpLeagueRankUIHandler>(ui, rows);
    };
    hosts.getPvpLeagueRankIndex = [] { return 2u; };
    hosts.getPvpLeaguePoint = [] { return 130u; };
    // Early in the run: the first opening asks all the same.
    clock.Step(1.0f);
    rank.Init();
  }
  void TearDown() override {
    rank.Release();
    CommonPvpRankHosts& hosts = CommonPvpRankHosts::Instance();
    hosts.pvpLeagueHandler = nullptr;
    hosts.getPvpLeagueRankIndex = nullptr;
    hosts.getPvpLeaguePoint = nullptr;
    NetScreenFixture::TearDown();
  }
  CommonPvpRankUI* Open(std::int32_t mode) {
    CommonPvpRankUI* ui = CommonPvpRankUI::Instance();
    ui->ShowUI(mode);
    for (int i = 0; i < 10; ++i) clock.Step();
    return ui;
  }
  static pb::MsgPvpLeagueRankListRes List(const std::vector<std::pair<std::string, std::uint32_t>>& rows) {
    pb::MsgPvpLeagueRankListRes res;
    res.set_rankindex(2);
    std::uint32_t place = 0;
    for (const auto& [name, point] : rows) {
      auto* item = res.add_msgrankitems();
      item->set_userid(100 + place);
      item->set_name(name);
      item->set_point(point);
      item->set_rankindex(++place);
      item->set_headimage(1);
    }
    return res;
  }
  static std::vector<std::string> ShownNames(const CommonPvpRankUI& ui) {
    std::vector<std::string> names;
    for (CommonPvpRankItemWidget* row : ui.GetRankItemList()) {
      if (row->GetParentGO()->activeSelf()) names.push_back(row->GetNameLabel()->text() + " " + row->GetPointLabel()->text());
    }
    return names;
  }
  RankMgr& rank = RankMgr::Instance();
};

TEST_F(LeagueRankHandlerTest, TheLeaguePageListsTheRankListInPlaceOrderWithTheOwnRow) {
  CommonPvpRankUI* ui = Open(cCrossFightType::eCFT_PvpLeague);
  ASSERT_TRUE(ui->IsVisible());
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, MSG_PVPLEAGUE_RANKLIST_REQ);
  EXPECT_EQ(Parse<pb::MsgPvpLeagueRankListReq>(sent[0]).pageindex(), 1u);

  pb::MsgPvpLeagueRankListRes res = List({{"Ann", 150}, {"Bo", 130}, {"Cy", 90}});
  std::swap(*res.mutable_msgrankitems(0), *res.mutable_msgrankitems(2));  // sent out of order
  Receive(MSG_PVPLEAGUE_RANKLIST_RES, res);
  EXPECT_EQ(ShownNames(*ui), (std::vector<std::string>{"Ann 150", "Bo 130", "Cy 90"}));
  EXPECT_EQ(ui->GetTitleLabel()->text(), "League Ranking");
  CommonPvpSelfRankContanier* own = ui->GetSelfRankContainer(1);
  ASSERT_TRUE(own->IsVisible());
  EXPECT_EQ(own->GetRankLabel()->text(), "2");
  EXPECT_EQ(own->GetPointLabel()->text(), "130");

  // A shorter list hides the rows it no longer fills.
  Receive(MSG_PVPLEAGUE_RANKLIST_RES, List({{"Bo", 160}}));
  EXPECT_EQ(ShownNames(*ui), (std::vector<std::string>{"Bo 160"}));
  // Within a minute of that answer a new opening asks nothing.
  ui->SetVisible(false, false);
  clock.Step(30.0f);
  Open(cCrossFightType::eCFT_PvpLeague);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(LeagueRankHandlerTest, ALeagueAnswerLeavesTheRowsOfAnotherModeAlone) {
  CommonPvpRankUI* ui = Open(cCrossFightType::eCFT_PvpLeague);
  Receive(MSG_PVPLEAGUE_RANKLIST_RES, List({{"Ann", 150}}));
  ui->SetVisible(false, false);
  Open(cCrossFightType::eCFT_Arena);
  const std::vector<std::string> before = ShownNames(*ui);
  Receive(MSG_PVPLEAGUE_RANKLIST_RES, List({{"Ann", 150}, {"Bo", 130}}));
  EXPECT_EQ(ShownNames(*ui), before);
  // The list was taken all the same and shows on the league page.
  ui->SetVisible(false, false);
  Open(cCrossFightType::eCFT_PvpLeague);
  EXPECT_EQ(ShownNames(*ui), (std::vector<std::string>{"Ann 150", "Bo 130"}));
}

}  // namespace league_rank_handler_test
