/*
 * Fills a rank screen that other modes share with the league's rows. Requests go out through the
 * league's rank module, and the answer returns as the rank manager's list event, which leads to a
 * redraw only while the screen shows the league. A redraw pairs list entry i with widget i, then
 * hides the widgets past the end.
 */
#include "pvp/league/rank_ui/pvp_league_rank_ui_handler.h"

#include "proto/pvp_league.pb.h"
#include "proto/rank.pb.h"
#include "pvp/rank/rank_mgr.h"
#include "pvp/rank/rank_module.h"
#include "ui/common/common_pvp_rank_ui.h"

namespace {

const RankModule<pb::MsgPvpLeagueRankItem>* LeagueModule() {
  return RankMgr::Instance().GetDetailRankModule<RankModule<pb::MsgPvpLeagueRankItem>>(pb::eRT_PvpLeague);
}

}  // namespace

PvpLeagueRankUIHandler::~PvpLeagueRankUIHandler() = default;

void PvpLeagueRankUIHandler::OnPreOpen() {
  // Cleared first, so two openings without a close between them still leave one subscription.
  subscriptions.Clear();
  subscriptions.Add(&RankMgr::OnRankListAction, this, &PvpLeagueRankUIHandler::OnRankListAction);
}

void PvpLeagueRankUIHandler::OnPreClose() { subscriptions.Clear(); }

void PvpLeagueRankUIHandler::GetRankReq() {
  if (IRankModule* module = RankMgr::Instance().GetRankModule(pb::eRT_PvpLeague)) module->GetRankListReqImpl();
}

void PvpLeagueRankUIHandler::OnRankListAction(std::int32_t _rankType) {
  if (_rankType != pb::eRT_PvpLeague) return;
  OnGetRankRes(false);
  // Another mode's rows are not the league's to redraw. The whole screen is, so the own row shows
  // the place of the same answer; the time just taken keeps that from asking again.
  if (rankUI != nullptr && rankUI->GetCurrentType() == cCrossFightType::eCFT_PvpLeague) rankUI->Refresh();
}

void PvpLeagueRankUIHandler::Refresh() {
  if (rankUI == nullptr) return;
  const RankModule<pb::MsgPvpLeagueRankItem>* module = LeagueModule();
  // Static, so the reference below stays valid. Without a league module the list counts as empty
  // and old rows get hidden.
  static const std::vector<pb::MsgPvpLeagueRankItem> kNone;
  const std::vector<pb::MsgPvpLeagueRankItem>& list = module != nullptr ? module->GetRankList() : kNone;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (CommonPvpRankItemWidget* row = rankUI->GetWidget(static_cast<std::int32_t>(i))) row->Refresh(list[i]);
  }
  if (rankItemList != nullptr) {
    // With three widgets and one entry, widgets 1 and 2 are hidden here.
    for (std::size_t i = list.size(); i < rankItemList->size(); ++i) {
      if (CommonPvpRankItemWidget* row = (*rankItemList)[i]) row->SetVisible(false);
    }
  }
  rankUI->Reposition();
}
