/*
 * Keeps a copy of the server's last tower state and passes two other replies on to listeners. Init
 * hooks up three message handlers and the disconnect event, and Release takes the same four off
 * again. A base info push rebuilds the state and then raises its event; the getters read that
 * state until the next push or a disconnect.
 */
#include "rune/tower/rune_tower_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void RuneTowerMgr::Init() {
  HOTFIX_VOID(RuneTowerMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_RUNETOWER_BASE_INFO_SYNC, this, &RuneTowerMgr::onBaseInfoSync);
  net.RegMsgAction(MSG_RUNETOWER_TOWER_INFO_RES, this, &RuneTowerMgr::onTowerInfoRes);
  net.RegMsgAction(MSG_RUNETOWER_AUTO_FIGHT_RES, this, &RuneTowerMgr::onAutoFightRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &RuneTowerMgr::OnDisConnecAction);
}

void RuneTowerMgr::Release() {
  HOTFIX_VOID(RuneTowerMgr, Release);
  // Each manager is touched only while its instance exists, so Release does not depend on which of
  // them goes first.
  if (NetMgr::HasInstance()) {
    NetMgr& net = NetMgr::Instance();
    net.UnRegMsgAction(MSG_RUNETOWER_BASE_INFO_SYNC, this, &RuneTowerMgr::onBaseInfoSync);
    net.UnRegMsgAction(MSG_RUNETOWER_TOWER_INFO_RES, this, &RuneTowerMgr::onTowerInfoRes);
    net.UnRegMsgAction(MSG_RUNETOWER_AUTO_FIGHT_RES, this, &RuneTowerMgr::onAutoFightRes);
  }
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &RuneTowerMgr::OnDisConnecAction);
}

// The pointer leads into towerTypeDict and is good only until the next push or a disconnect clears
// the map.
const pb::MsgRuneTowerTypeInfo* RuneTowerMgr::GetRuneTowerInfo(std::uint32_t _towerType) const {
  const auto it = towerTypeDict.find(_towerType);
  return it == towerTypeDict.end() ? nullptr : &it->second;
}

std::uint32_t RuneTowerMgr::GetTowerTypeMaxLayer(std::uint32_t _towerType) const {
  const pb::MsgRuneTowerTypeInfo* info = GetRuneTowerInfo(_towerType);
  // A tower that is present reports its own value, even 0; only an absent one falls back to 1.
  return info == nullptr ? 1u : info->maxlayer();
}

void RuneTowerMgr::OnDisConnecAction() {
  // OnBaseInfoAction is not raised here, so listeners of that event are not told of the reset.
  todayAutoFightCnt = 0;
  towerTypeDict.clear();
}

void RuneTowerMgr::onBaseInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgRuneTowerBaseInfoSync>(data, "RuneTowerMgr", "tower base info");
  // A push that fails to parse returns before anything is changed, so the previous state stays
  // whole.
  if (!sync) return;
  todayAutoFightCnt = sync->todayautofightcnt();
  towerTypeDict.clear();
  for (const pb::MsgRuneTowerTypeInfo& info : sync->towertypeinfo()) {
    // The later entry wins, so the push still reads as one state.
    if (towerTypeDict.contains(info.towertype())) {
      ELOG_WARN("RuneTowerMgr: tower type {} named twice in one push; the last entry is kept", info.towertype());
    }
    towerTypeDict[info.towertype()] = info;
  }
  // Raised after the loop, so listeners find the new state complete in the getters.
  OnBaseInfoAction.Invoke();
}

void RuneTowerMgr::onTowerInfoRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgRuneTowerTowerInfoRes>(data, "RuneTowerMgr", "tower layer list");
  if (res) OnTowerInfoResAction.Invoke(*res);
}

void RuneTowerMgr::onAutoFightRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgRuneTowerAutoFightRes>(data, "RuneTowerMgr", "automatic fight result");
  if (res) OnAutoFightResAction.Invoke(*res);
}
