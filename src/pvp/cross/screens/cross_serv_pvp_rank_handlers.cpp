/*
 * Fills the shared rank screen from the cross manager's list for one fight type. Opening
 * subscribes to the list replies and closing unsubscribes; a reply for the page on show goes on to
 * OnGetRankRes, and Refresh copies the list into the screen's rows.
 */
#include "pvp/cross/screens/cross_serv_pvp_rank_handlers.h"

#include "config/tools/msg_cfg_tool.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "ui/common/common_pvp_rank_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"

CrossServPvpRankUIHandler::~CrossServPvpRankUIHandler() = default;

void CrossServPvpRankUIHandler::OnPreOpen() {
  // A second open without a close in between keeps one subscription.
  subscriptions.Clear();
  subscriptions.Add(&CrossPvpLeagueMgr::OnRankInfoUpdate, this, &CrossServPvpRankUIHandler::OnRankInfoUpdate);
}

void CrossServPvpRankUIHandler::OnPreClose() { subscriptions.Clear(); }

void CrossServPvpRankUIHandler::OnRankInfoUpdate(std::int32_t _fightType, std::int32_t /*_subType*/) {
  if (_fightType != fightType || rankUI == nullptr || rankUI->GetCurrentType() != fightType) return;
  OnGetRankRes(true);
}

void CrossServPvpRankUIHandler::GetRankReq() { CrossPvpLeagueMgr::Instance().GetRankInfoReq(fightType, 0); }

void CrossServPvpRankUIHandler::Refresh() {
  if (rankUI == nullptr) return;
  const std::vector<pb::MsgCrossServerRankPlayerInfo>* list = CrossPvpLeagueMgr::Instance().GetAllRankList(fightType, 0);
  // No list yet counts as zero rows: all rows are hidden, but the screen stays open without a
  // hint.
  const std::size_t shown = list != nullptr ? list->size() : 0;
  if (list != nullptr) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (CommonPvpRankItemWidget* row = rankUI->GetWidget(static_cast<std::int32_t>(i))) row->Refresh((*list)[i]);
    }
  }
  if (rankItemList != nullptr) {
    // Rows beyond the list are hidden, not removed. With three entries and five rows, rows 3 and 4
    // disappear.
    for (std::size_t i = shown; i < rankItemList->size(); ++i) {
      if (CommonPvpRankItemWidget* row = (*rankItemList)[i]) row->SetVisible(false);
    }
  }
  // Null means not received; only a list that arrived empty closes the screen.
  if (list != nullptr && list->empty()) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("CrossServPvpRankUIHandler_0"));
    rankUI->SetVisible(false, false);
  }
  rankUI->Reposition();
}
