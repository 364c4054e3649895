/*
 * Keeps the latest pushed records of the activity and answers questions about them. Init registers
 * one handler for each push and answer plus the disconnect handler, and Release takes the same
 * ones off. The point and day pushes store their data first and then raise an event, so a listener
 * reads the new values through the getters; the base push raises none and is read by asking
 * GetLeftTime. Claims only send a request: the answer handlers pass the id on and change no
 * record, so a reward counts as taken only once a later push says so.
 */
#include "activity/openserv/open_serv_mgr.h"

#include <algorithm>
#include <cmath>

#include "core/services/time_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

namespace {

// The device clock (or the one a test sets) in seconds; only differences of it are used.
double OpenServNow() { return static_cast<double>(TimeMgr::GetCurrentTimeStamp()) / 1000.0; }

}  // namespace

void OpenServMgr::Init() {
  HOTFIX_VOID(OpenServMgr, Init);
  // Each handler added here is bound to this object and needs its counterpart in Release.
  LoginMgr::Instance().OnDisConnecAction.Add(this, &OpenServMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_OPENSERV_BASE_INFO_SYNC, this, &OpenServMgr::onBaseInfoSync);
  net.RegMsgAction(MSG_OPENSERV_POINTRWD_INFO_SYNC, this, &OpenServMgr::onPointRwdInfoSync);
  net.RegMsgAction(MSG_OPENSERV_ATYDAYINFO_SYNC, this, &OpenServMgr::onAtyDayInfoSync);
  net.RegMsgAction(MSG_OPENSERV_GET_ATY_REWARD_RES, this, &OpenServMgr::onGetAtyRewardRes);
  net.RegMsgAction(MSG_OPENSERV_GET_POINT_REWARD_RES, this, &OpenServMgr::onGetPointRewardRes);
}

void OpenServMgr::Release() {
  HOTFIX_VOID(OpenServMgr, Release);
  // LoginMgr may already be gone at teardown, so it is asked for only while it still exists.
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &OpenServMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_OPENSERV_BASE_INFO_SYNC, this, &OpenServMgr::onBaseInfoSync);
  net.UnRegMsgAction(MSG_OPENSERV_POINTRWD_INFO_SYNC, this, &OpenServMgr::onPointRwdInfoSync);
  net.UnRegMsgAction(MSG_OPENSERV_ATYDAYINFO_SYNC, this, &OpenServMgr::onAtyDayInfoSync);
  net.UnRegMsgAction(MSG_OPENSERV_GET_ATY_REWARD_RES, this, &OpenServMgr::onGetAtyRewardRes);
  net.UnRegMsgAction(MSG_OPENSERV_GET_POINT_REWARD_RES, this, &OpenServMgr::onGetPointRewardRes);
}

void OpenServMgr::GetAtyRewardReq(std::uint32_t atyRwdId) {
  HOTFIX_VOID(OpenServMgr, GetAtyRewardReq, atyRwdId);
  pb::MsgOpenServGetAtyRewardReq req;
  req.set_id(atyRwdId);
  NetMgr::Instance().SendMsg(MSG_OPENSERV_GET_ATY_REWARD_REQ, req);
}

void OpenServMgr::GetPointRwdReq(std::uint32_t atyPtId) {
  HOTFIX_VOID(OpenServMgr, GetPointRwdReq, atyPtId);
  pb::MsgOpenServGetPointRewardReq req;
  req.set_id(atyPtId);
  NetMgr::Instance().SendMsg(MSG_OPENSERV_GET_POINT_REWARD_REQ, req);
}

// A second is taken off only once it has fully passed: after a push of 3600, 999 ms later still
// gives 3600 and 1000 ms gives 3599. Before the first push syncLeftTime is 0, so the result is 0
// and IsFinish is true.
std::uint32_t OpenServMgr::GetLeftTime() const {
  HOTFIX_RET(OpenServMgr, GetLeftTime);
  // A clock set back behind the push counts as no time passed.
  const double elapsed = std::max(0.0, std::floor(OpenServNow() - syncTime));
  // Compared as doubles before the cast: below this line elapsed is smaller than syncLeftTime, so
  // it fits 32 bits and the unsigned subtraction cannot wrap.
  if (elapsed >= static_cast<double>(syncLeftTime)) return 0;
  return syncLeftTime - static_cast<std::uint32_t>(elapsed);
}

bool OpenServMgr::IsGetPointRwd(std::uint32_t id) const {
  return std::find(pointRwdGetIdList.begin(), pointRwdGetIdList.end(), id) != pointRwdGetIdList.end();
}

// The pointer leads into the stored map. A later push of the same day overwrites the record and a
// disconnect erases it, so use the result at once and do not keep it.
const pb::MsgOpenServAtyDayInfo* OpenServMgr::GetAtyDayInfo(std::uint32_t day) const {
  const auto it = atyDayInfoDict.find(day);
  return it != atyDayInfoDict.end() ? &it->second : nullptr;
}

// Null covers two cases, a day not pushed and a pushed day without this row.
const pb::MsgOpenServRwdAtyState* OpenServMgr::GetAtyRwdState(std::uint32_t day, std::uint32_t cfgId) const {
  const pb::MsgOpenServAtyDayInfo* info = GetAtyDayInfo(day);
  if (info == nullptr) return nullptr;
  for (const pb::MsgOpenServRwdAtyState& state : info->atyrwdstate()) {
    if (state.id() == cfgId) return &state;
  }
  return nullptr;
}

void OpenServMgr::onBaseInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgOpenServBaseInfoSync>(data, "openserv", "base push");
  if (!sync) return;
  // The two fields belong together: the count is right only if the stamp is taken when the left
  // time arrives.
  syncLeftTime = sync->lefttime();
  syncTime = OpenServNow();
}

void OpenServMgr::onPointRwdInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgOpenServPointRwdInfoSync>(data, "openserv", "point push");
  if (!sync) return;
  totalPoint = sync->totalpoint();
  // Ids missing from the push stop counting as taken.
  pointRwdGetIdList.assign(sync->pointrwdgetid().begin(), sync->pointrwdgetid().end());
  OnPointRwdUpdateAction.Invoke();
}

void OpenServMgr::onAtyDayInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgOpenServAtyDayInfoSync>(data, "openserv", "day push");
  if (!sync) return;
  // A day named twice in one push keeps its last entry.
  for (const pb::MsgOpenServAtyDayInfo& day : sync->dayinfo()) atyDayInfoDict[day.day()] = day;
  OnAtyDayInfoAction.Invoke();
}

void OpenServMgr::onGetAtyRewardRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgOpenServGetAtyRewardRes>(data, "openserv", "row answer");
  if (!res) return;
  OnGetAtyRewardAction.Invoke(res->id());
}

void OpenServMgr::onGetPointRewardRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgOpenServGetPointRewardRes>(data, "openserv", "point reward answer");
  if (!res) return;
  OnGetPointRewardAction.Invoke(res->id());
}

// Raises no event, so listeners see the emptied records only when they next read them.
void OpenServMgr::OnDisConnecAction() {
  totalPoint = 0;
  pointRwdGetIdList.clear();
  atyDayInfoDict.clear();
}
