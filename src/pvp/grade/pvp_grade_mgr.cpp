/*
 * Keeps the player's grade records and claimed box ids as the server reports them, and sends the
 * requests for both. A reply or push arrives through NetMgr, is parsed, changes the stored state
 * and then raises an event, so screens read the new state from the getters. A message that fails
 * to parse changes nothing and raises no event.
 */
#include "pvp/grade/pvp_grade_mgr.h"

#include <algorithm>

#include "core/services/login_events.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void PvpGradeMgr::Init() {
  // The flag makes repeated calls harmless: without it each handler would be registered again.
  if (initialised) return;
  initialised = true;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &PvpGradeMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_GRADE_INFO_RES, this, &PvpGradeMgr::OnGetGradeInfoRes);
  net.RegMsgAction(MSG_GRADE_RWDBOX_ID_SYNC, this, &PvpGradeMgr::onInfoSync);
  net.RegMsgAction(MSG_GRADE_GETRWD_RES, this, &PvpGradeMgr::OnGetRwdRes);
}

void PvpGradeMgr::Release() {
  if (!initialised) return;
  initialised = false;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &PvpGradeMgr::OnDisConnecAction);
  // The network manager may already be gone at this point; its handlers are then not removed, and
  // Instance is not called.
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_GRADE_INFO_RES, this, &PvpGradeMgr::OnGetGradeInfoRes);
  net.UnRegMsgAction(MSG_GRADE_RWDBOX_ID_SYNC, this, &PvpGradeMgr::onInfoSync);
  net.UnRegMsgAction(MSG_GRADE_GETRWD_RES, this, &PvpGradeMgr::OnGetRwdRes);
}

void PvpGradeMgr::OnDisConnecAction() {
  rwdBoxIdList.clear();
  gradeInfoDict.clear();
}

void PvpGradeMgr::GetGradeInfoReq(eGradeLeagueType _leagueType) {
  pb::MsgGradeInfoReq req;
  req.set_leaguetype(static_cast<std::uint32_t>(_leagueType));
  NetMgr::Instance().SendMsg(MSG_GRADE_INFO_REQ, req);
}

void PvpGradeMgr::GetRwdReq(std::uint32_t _cfgId) {
  pb::MsgGradeGetRwdReq req;
  req.set_cfgid(_cfgId);
  NetMgr::Instance().SendMsg(MSG_GRADE_GETRWD_REQ, req);
}

const pb::MsgGradeInfoRes* PvpGradeMgr::GetCurrentGradeInfo(eGradeLeagueType _leagueType) const {
  const auto it = gradeInfoDict.find(static_cast<std::int32_t>(_leagueType));
  // The pointer leads into the map. A newer record of the same mode overwrites the object it
  // points to, and a lost connection destroys it, so callers should use it at once and not keep
  // it.
  return it == gradeInfoDict.end() ? nullptr : &it->second;
}

bool PvpGradeMgr::IsGetRwd(std::uint32_t _cfgId) const {
  return std::find(rwdBoxIdList.begin(), rwdBoxIdList.end(), _cfgId) != rwdBoxIdList.end();
}

void PvpGradeMgr::AddClaimed(std::uint32_t _cfgId) {
  // Pushes and claim replies may name the same box, so an id already present is skipped and the
  // list keeps its order of arrival.
  if (!IsGetRwd(_cfgId)) rwdBoxIdList.push_back(_cfgId);
}

void PvpGradeMgr::OnGetGradeInfoRes(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgGradeInfoRes>(_data, "pvp grade", "grade info");
  if (!msg) return;
  // The mode is read before the message is moved from. It is stored as the number sent, with no
  // check that it is a known mode.
  const auto type = static_cast<std::int32_t>(msg->leaguetype());
  gradeInfoDict[type] = std::move(*msg);
  OnGetGradeInfo.Invoke();
}

void PvpGradeMgr::onInfoSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgGradeRwdBoxIdSync>(_data, "pvp grade", "claimed boxes push");
  if (!msg) return;
  // Ids are merged, not replaced: after 11 and 12, a push of only 12 leaves both.
  for (const std::uint32_t id : msg->cfgid()) AddClaimed(id);
  OnInfoUpdateAction.Invoke();
}

void PvpGradeMgr::OnGetRwdRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgGradeGetRwdRes>(_data, "pvp grade", "box claim reply");
  if (!msg) return;
  AddClaimed(msg->cfgid());
  OnGetRwdAction.Invoke();
}
