/*
 * Keeps the client's record of one rune tower run: the layer, its line-up of npcs and how far the
 * player has come. Requests only send; the record changes when the server's answers arrive, first
 * the fight answer that builds the line-up, then a result for each fight and a continue answer
 * that moves npcIndex. A run ends by a cancel, a loss or a win that finishes it, and a lost
 * connection drops it.
 */
#include "rune/tower/rune_tower_fight_mgr.h"

#include "config/tables/rune_tower_config.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "rune/tower/rune_tower_scene_actions.h"
#include "rune/tower/rune_tower_scene_mgr.h"

// Each registration made here has its counterpart in Release; a new one has to be added to both,
// or a callback stays bound to this object.
void RuneTowerFightMgr::Init() {
  HOTFIX_VOID(RuneTowerFightMgr, Init);
  MainSceneUIMgr::Instance().RegMainSceneUICheck(this);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &RuneTowerFightMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_RUNETOWER_FIGHT_RES, this, &RuneTowerFightMgr::onFightRes);
  net.RegMsgAction(MSG_RUNETOWER_CONTINUE_FIGHT_RES, this, &RuneTowerFightMgr::onContinueFightRes);
  net.RegMsgAction(MSG_RUNETOWER_FIGHTRESULT_SYNC, this, &RuneTowerFightMgr::onFightResultSync);
}

void RuneTowerFightMgr::Release() {
  HOTFIX_VOID(RuneTowerFightMgr, Release);
  // Each manager is asked for only while it still has an instance, so the order in which the
  // singletons are torn down does not matter here.
  if (MainSceneUIMgr::HasInstance()) MainSceneUIMgr::Instance().UnRegMainSceneUICheck(this);
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &RuneTowerFightMgr::OnDisConnecAction);
  if (NetMgr::HasInstance()) {
    NetMgr& net = NetMgr::Instance();
    net.UnRegMsgAction(MSG_RUNETOWER_FIGHT_RES, this, &RuneTowerFightMgr::onFightRes);
    net.UnRegMsgAction(MSG_RUNETOWER_CONTINUE_FIGHT_RES, this, &RuneTowerFightMgr::onContinueFightRes);
    net.UnRegMsgAction(MSG_RUNETOWER_FIGHTRESULT_SYNC, this, &RuneTowerFightMgr::onFightResultSync);
  }
}

// Does nothing while a run is on. No state is set here: the run begins once onFightRes accepts the
// answer. Only the container and index of each entry's position go to the server.
void RuneTowerFightMgr::EnterFightReq(std::uint32_t _towerId, const PetPosList& _allPetPos) {
  if (IsInFight()) return;
  pb::MsgRuneTowerFightReq req;
  req.set_runetowerid(_towerId);
  for (const auto& entry : _allPetPos) {
    pb::MsgPetPosInfo* pos = req.add_petposinfo();
    pos->set_container(static_cast<std::uint32_t>(entry.first.ePCT));
    pos->set_posindex(entry.first.index);
  }
  Send(MSG_RUNETOWER_FIGHT_REQ, req);
}

// Covers both going on and giving up. Without a run, or after its last npc, nothing is sent; a
// cancel takes effect locally only when the answer confirms it.
void RuneTowerFightMgr::ContinueFight(bool _isCancel) {
  if (!IsInFight() || IsFinished()) return;
  pb::MsgRuneTowerContinueFightReq req;
  req.set_iscancel(_isCancel);
  Send(MSG_RUNETOWER_CONTINUE_FIGHT_REQ, req);
}

// npcIndex is the position of the npc to fight next, so with three npcs an index of 3 gives null.
// The bound check matters because the index comes from the server.
const RuneTowerNpcConfig* RuneTowerFightMgr::GetNextNpcCfg() const {
  return npcIndex < towerNpcCfgList.size() ? towerNpcCfgList[npcIndex] : nullptr;
}

bool RuneTowerFightMgr::IsAutoFight() const {
  return LocalSave::GetBool(LocalSaveDef::FIGHT_AUTO_MODE, false);
}

// Npcs before npcIndex are beaten: at index 2 the first two give true and the third false. An id
// that is not in the line-up counts as beaten once the index is above 0.
bool RuneTowerFightMgr::IsWinNpc(std::uint32_t _npcCfgId) const {
  if (npcIndex == 0) return false;
  for (std::size_t i = 0; i < towerNpcCfgList.size(); ++i) {
    if (towerNpcCfgList[i]->ID == _npcCfgId) return i < npcIndex;
  }
  return true;
}

bool RuneTowerFightMgr::IsLastNpc(std::uint32_t _npcCfgId) const {
  // The empty check has to come first, since back() on an empty list is undefined.
  return !towerNpcCfgList.empty() && towerNpcCfgList.back()->ID == _npcCfgId;
}

void RuneTowerFightMgr::OnDisConnecAction() { clear(); }

// Resets the line-up and the index together, so afterwards there is no next npc and no id counts
// as beaten or last.
void RuneTowerFightMgr::clear() {
  runeTowerCfg = nullptr;
  isGoodNpc = false;
  npcIndex = 0;
  isLastFightWin = false;
  towerNpcCfgList.clear();
}

void RuneTowerFightMgr::endRun() {
  clear();
  // The scene is cleared only if its manager already exists, so ending a run does not bring one
  // up.
  if (RuneTowerSceneMgr::HasInstance()) RuneTowerSceneMgr::Instance().Clear();
}

void RuneTowerFightMgr::onFightRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgRuneTowerFightRes>(data, "RuneTowerFightMgr", "tower fight answer");
  if (!res) return;
  // A refused start names layer 0: no run began, so none is cancelled.
  if (res->runetowerid() == 0) return;
  // Done before the row lookup, so a missing row leaves no remains of an earlier run behind.
  clear();
  const RuneTowerConfig* row = RuneTowerConfigMgr::Instance().GetConfig(res->runetowerid());
  if (row == nullptr) {
    // No line-up can be built: the server is told at once, so neither side waits on the other.
    ELOG_WARN("RuneTowerFightMgr: tower layer {} has no row; the run is cancelled", res->runetowerid());
    // Sent directly and not through ContinueFight, which requires a run in progress, and none has
    // been recorded at this point.
    pb::MsgRuneTowerContinueFightReq cancel;
    cancel.set_iscancel(true);
    Send(MSG_RUNETOWER_CONTINUE_FIGHT_REQ, cancel);
    return;
  }
  runeTowerCfg = row;
  npcIndex = 0;
  // The server decides which of the two line-ups of the layer is used; the flag has to be stored
  // before the list is fetched with it.
  isGoodNpc = res->isgoodnpc();
  towerNpcCfgList = RuneTowerNpcConfigMgr::Instance().GetRuneTowerNpcCfg(row->Type, row->Layer, isGoodNpc);
}

void RuneTowerFightMgr::onContinueFightRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgRuneTowerContinueFightRes>(data, "RuneTowerFightMgr", "tower continue answer");
  if (!res) return;
  // The server's index is taken as it is, not counted up here. On a cancel endRun sets it back to
  // 0, so that call has to come last.
  npcIndex = res->npcindex();
  isLastFightWin = false;
  if (res->iscancel()) endRun();
}

void RuneTowerFightMgr::onFightResultSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MSgRuneTowerFightResultSync>(data, "RuneTowerFightMgr", "tower fight result");
  if (!sync) return;
  // Stored before the listeners are called, so they already see the new result when they ask this
  // manager.
  isLastFightWin = sync->iswin();
  OnFightResultAction.Invoke(*sync);
  RuneTowerSceneMgr& scene = RuneTowerSceneMgr::Instance();
  if (sync->iswin()) {
    // Runs when the talk is over, and only then asks whether the run is finished; a win in the
    // middle of the line-up leaves it going. The lambda captures nothing and fetches the manager
    // anew, so a talk that keeps it holds no pointer to this object.
    auto done = [] {
      RuneTowerFightMgr& self = RuneTowerFightMgr::Instance();
      if (self.IsFinished()) self.endRun();
    };
    if (auto* win = scene.GetSceneAction<RuneTowerWinNpcTalkAction>()) {
      win->WinTalk(done);
    } else {
      // With no talk action in the scene the step is taken at once; otherwise a finished run would
      // never be ended here.
      done();
    }
  } else {
    // A loss ends the run wherever it stands, so there is no IsFinished check as there is after a
    // win.
    auto done = [] { RuneTowerFightMgr::Instance().endRun(); };
    if (auto* lose = scene.GetSceneAction<RuneTowerLoseNpcTalkAction>()) {
      lose->LostTalk(done);
    } else {
      done();
    }
  }
}
