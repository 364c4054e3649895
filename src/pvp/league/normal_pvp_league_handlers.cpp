/*
 * Links the league manager to the shared match and waiting screens: player actions become
 * requests, and the screens draw what the manager holds. Adding, removing, searching and
 * cancelling change nothing locally; the result comes back through the manager. The waiting
 * handler hears search and cancel replies only between Init and Release. An accepted search also
 * stores what to do on return to the main scene, and a failed search or a confirmed cancel clears
 * it again.
 */
#include "pvp/league/normal_pvp_league_handlers.h"

#include <string>

#include "config/tables/pvp_grade_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/return_main_scene_mgr.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "proto/msg_types.h"
#include "proto/pvp_league.pb.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/ui/pvp_league_ui.h"
#include "pvp/league/ui/pvp_league_match_ui.h"
#include "pvp/league/ui/pvp_league_pet_containers.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/player/player_mgr.h"

namespace {

// Gives null for a missing screen and for one of another type, so callers check the result once
// for both cases.
PvpLeagueMatchUI* MatchUI(BaseUI* _ui) { return dynamic_cast<PvpLeagueMatchUI*>(_ui); }

}  // namespace

// The page shown is the team index: a pet added on page 1 goes to team 1. The pet appears there
// after the server's reply, not on this call.
void NormalPvpLeagueMatchHandler::OnAddPet(const pb::MsgPetInfo& _pet) {
  PvpLeagueMatchUI* ui = MatchUI(pvpMatchUI);
  if (ui == nullptr || PvpLeagueMgr::Instance().GetSeasonInfoSync() == nullptr) return;
  pb::MsgPvpLeagueAddpetToTeamReq req;
  req.set_teamindex(static_cast<std::uint32_t>(ui->GetPageIndex()));
  req.set_petid(_pet.petobjid());
  NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_ADDPET_TO_TEAM_REQ, req);
}

void NormalPvpLeagueMatchHandler::OnRemovePet(const pb::MsgPetInfo& _pet) {
  PvpLeagueMatchUI* ui = MatchUI(pvpMatchUI);
  if (ui == nullptr) return;
  pb::MsgPvpLeagueRemovePetFromTeamReq req;
  req.set_teamindex(static_cast<std::uint32_t>(ui->GetPageIndex()));
  req.set_petid(_pet.petobjid());
  NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, req);
}

// The optional always holds a list here; a team without pets gives an empty one.
std::optional<std::vector<pb::MsgPetInfo>> NormalPvpLeagueMatchHandler::GetTeamPetList(std::int32_t _index) {
  return PvpLeagueMgr::Instance().GetTeamPetList(_index);
}

std::vector<std::uint64_t> NormalPvpLeagueMatchHandler::GetTeamPetIds(std::int32_t _index) {
  return PvpLeagueMgr::Instance().GetTeamHeldPetIds(_index);
}

void NormalPvpLeagueMatchHandler::Refresh() {
  PvpLeagueMatchUI* ui = MatchUI(pvpMatchUI);
  if (ui == nullptr) return;
  const PvpLeagueMgr& league = PvpLeagueMgr::Instance();
  // Stays empty when the player's points match no grade row, and the panel is then refreshed
  // without a grade.
  std::optional<std::uint32_t> grade;
  if (const PvpGradeConfig* row = league.GetCurPvpLeagueGradeConfig()) grade = row->Grade;
  const std::uint32_t head = PlayerMgr::HasInstance() ? PlayerMgr::Instance().GetHeadImage() : 0;
  ui->RefreshPlayerPanel(head, league.GetWinNumber(), league.GetLoseNumber(), PetMgr::Instance().GetFightPower(), grade);
  // Each container may be missing on its own; the other is still redrawn.
  if (PvpLeaguePetTeamContainer* team = ui->GetCurPetTeamContainer()) team->Refresh();
  if (PvpLeagueAllPetContainer* all = ui->GetAllPetContainer()) all->Refresh(true);
}

// Passing false leaves out the early item check of the main screen's order; repeated items are
// still refused by the last check.
void NormalPvpLeagueMatchHandler::OnStartMatchButtonClicked() {
  PvpLeagueMatchUI* ui = MatchUI(pvpMatchUI);
  // A refusal made here sends nothing, so the button's lock lets go at once.
  if (ui == nullptr || PvpLeagueMgr::Instance().GetSeasonInfoSync() == nullptr ||
      !PvpLeagueMgr::CheckStartSearch(ui->GetCurTeamPetList(), false)) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  pb::MsgPvpLeagueStartSearchReq req;
  req.set_teamindex(static_cast<std::uint32_t>(ui->GetPageIndex()));
  NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_START_SEARCH_REQ, req);
}

// The flag keeps a repeated Init from subscribing a second time, and lets Release do nothing
// without an Init.
void NormalPvpLeagueWaitingHandler::Init() {
  if (initialised) return;
  initialised = true;
  PvpLeagueMgr& league = PvpLeagueMgr::Instance();
  league.OnStartSearchAction.Add(this, &NormalPvpLeagueWaitingHandler::OnStartSearchAction);
  league.OnCancelSearchAction.Add(this, &NormalPvpLeagueWaitingHandler::OnCancelSearchAction);
}

void NormalPvpLeagueWaitingHandler::Release() {
  if (!initialised) return;
  initialised = false;
  // If the manager is already gone, its events went with it and there is nothing to unsubscribe
  // from.
  if (!PvpLeagueMgr::HasInstance()) return;
  PvpLeagueMgr& league = PvpLeagueMgr::Instance();
  league.OnStartSearchAction.Remove(this, &NormalPvpLeagueWaitingHandler::OnStartSearchAction);
  league.OnCancelSearchAction.Remove(this, &NormalPvpLeagueWaitingHandler::OnCancelSearchAction);
}

// The waiting screen stays open here; it closes when the cancel reply arrives with code 0.
void NormalPvpLeagueWaitingHandler::GiveUpBtnClicked() {
  NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_CANCEL_SEARCH_REQ, pb::MsgPvpLeagueCancelSearchReq());
}

void NormalPvpLeagueWaitingHandler::OnStartSearchAction(std::uint32_t _errorCode) {
  if (_errorCode != 0) {
    // The code is part of the message key: code 3 looks up
    // "PvpLeagueMatchWaitingUI_Search_Error3".
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("PvpLeagueMatchWaitingUI_Search_Error" + std::to_string(_errorCode)));
    // A search that failed after it was matched ends here: the waiting screen goes.
    if (PvpLeagueMatchWaitingUI* waiting = PvpLeagueMatchWaitingUI::Instance()) waiting->SetVisible(false, false);
    ReturnMainSceneMgr::Instance().SetReturnMainSceneAction(nullptr);
    return;
  }
  // After the battle the player comes back to the league's team.
  ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([] {
    // The lambda captures nothing and finds the screen and the manager when it runs, so it cannot
    // hold a pointer that went stale during the battle.
    if (PvpLeagueUI* home = PvpLeagueUI::Instance()) home->ShowUI();
    PvpLeagueMgr::Instance().ShowFormation();
  });
  if (PvpLeagueMatchWaitingUI* waiting = PvpLeagueMatchWaitingUI::Instance()) waiting->ShowUI<NormalPvpLeagueWaitingHandler>();
}

void NormalPvpLeagueWaitingHandler::OnCancelSearchAction(std::uint32_t _errorCode) {
  if (_errorCode == 0) {
    if (PvpLeagueMatchWaitingUI* waiting = PvpLeagueMatchWaitingUI::Instance()) waiting->SetVisible(false, false);
    // With no battle coming, the action stored at the start must not fire on some later return to
    // the main scene.
    ReturnMainSceneMgr::Instance().SetReturnMainSceneAction(nullptr);
    return;
  }
  // The return action is left in place on this path, as the search goes on.
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("PvpLeagueMatchWaitingUI_Cancel_Error" + std::to_string(_errorCode)));
  // The server still searches, so the waiting screen comes back.
  if (PvpLeagueMatchWaitingUI* waiting = PvpLeagueMatchWaitingUI::Instance()) waiting->ShowUI<NormalPvpLeagueWaitingHandler>();
}
