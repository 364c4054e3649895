/*
 * Keeps the player's catch and arena figures, the ids of rewards taken and the last ranking reply
 * of both kinds. A state push replaces the figures and both id lists, and a claim reply adds one
 * id to its list. Handlers store first and raise their event afterwards, so a subscriber reads the
 * new state; an unreadable message does neither. Init and Release must pair up, and a lost
 * connection empties the lists, the replies and the request times.
 */
#include "pvp/rank/rank_reward_mgr.h"

#include <algorithm>

#include "core/services/login_events.h"
#include "engine/time/time.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

namespace {

// A plain search through the list; an empty list gives false.
bool Holds(const std::vector<std::uint32_t>& _ids, std::uint32_t _id) {
  return std::find(_ids.begin(), _ids.end(), _id) != _ids.end();
}

// Sends the request unless the last one went out 60 seconds ago or less.
template <class Req>
bool ThrottledReq(float& _lastTime, MsgTypes _type) {
  const float now = engine::Time::time();
  // Exactly 60 seconds is still too early: after a request at 100 a call at 160 is refused and one
  // at 161 goes out. A refused call leaves the stored time alone, so repeated tries do not
  // lengthen the wait.
  if (now - _lastTime <= RankRewardMgr::REQ_RANK_INFO_INVERVAL_SECONDS) return false;
  NetMgr::Instance().SendMsg(_type, Req());
  _lastTime = now;
  return true;
}

}  // namespace

void RankRewardMgr::Init() {
  // A second call would register each handler again and run it twice per message.
  if (initialised) return;
  initialised = true;
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_RANK_BASEINFO_SYNC, this, &RankRewardMgr::onBaseInfoSync);
  net.RegMsgAction(MSG_RANK_CATCHPET_INFO_RES, this, &RankRewardMgr::onCatchPetInfoRes);
  net.RegMsgAction(MSG_RANK_CATCHPET_GETREWARD_RES, this, &RankRewardMgr::onCatchPetGetRwdRes);
  net.RegMsgAction(MSG_RANK_ARENA_INFO_RES, this, &RankRewardMgr::onArenaInfoRes);
  net.RegMsgAction(MSG_RANK_ARENA_GETREWARD_RES, this, &RankRewardMgr::onArenaGetRwdRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &RankRewardMgr::OnDisConnecAction);
}

void RankRewardMgr::Release() {
  if (!initialised) return;
  initialised = false;
  // Removed before the check for the network manager, so this handler goes even when that manager
  // no longer exists.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &RankRewardMgr::OnDisConnecAction);
  if (!NetMgr::HasInstance()) return;
  // A later Init registers them again; left in place they would run twice.
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_RANK_BASEINFO_SYNC, this, &RankRewardMgr::onBaseInfoSync);
  net.UnRegMsgAction(MSG_RANK_CATCHPET_INFO_RES, this, &RankRewardMgr::onCatchPetInfoRes);
  net.UnRegMsgAction(MSG_RANK_CATCHPET_GETREWARD_RES, this, &RankRewardMgr::onCatchPetGetRwdRes);
  net.UnRegMsgAction(MSG_RANK_ARENA_INFO_RES, this, &RankRewardMgr::onArenaInfoRes);
  net.UnRegMsgAction(MSG_RANK_ARENA_GETREWARD_RES, this, &RankRewardMgr::onArenaGetRwdRes);
}

bool RankRewardMgr::IsGetCatchPetRwd(std::uint32_t _rwdId) const { return Holds(catchPetRwdIdList, _rwdId); }

bool RankRewardMgr::IsGetArenatRwd(std::uint32_t _rwdId) const { return Holds(arenaRwdIdList, _rwdId); }

// Catch and arena requests each pass their own time, so one never holds back the other.
bool RankRewardMgr::CatchPetInfoReq() {
  return ThrottledReq<pb::MsgRankCatchPetInfoReq>(catchPetInfoReqTime, MSG_RANK_CATCHPET_INFO_REQ);
}

bool RankRewardMgr::ArenaInfoReq() { return ThrottledReq<pb::MsgRankArenaInfoReq>(arenaInfoReqTime, MSG_RANK_ARENA_INFO_REQ); }

void RankRewardMgr::onBaseInfoSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgRankBaseInfoSync>(_data, "rank rewards", "state push");
  if (!msg) return;
  catchPetNumber = msg->catchnumber();
  maxArenaPoint = msg->maxarenapoint();
  // The push carries the full lists, so ids missing from it are dropped, including those added by
  // a claim reply.
  catchPetRwdIdList.assign(msg->catchpetrwdidlist().begin(), msg->catchpetrwdidlist().end());
  arenaRwdIdList.assign(msg->arenarwdidlist().begin(), msg->arenarwdidlist().end());
  OnBaseInfoAction.Invoke();
}

void RankRewardMgr::onCatchPetInfoRes(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgRankCatchPetInfoRes>(_data, "rank rewards", "catch ranking");
  if (!msg) return;
  // The whole message is kept, replacing the one before; nothing is merged.
  rankCatchPetInfoRes = std::move(msg);
  OnCatchPetInfoAction.Invoke();
}

void RankRewardMgr::onArenaInfoRes(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgRankArenaInfoRes>(_data, "rank rewards", "arena ranking");
  if (!msg) return;
  rankArenaInfoRes = std::move(msg);
  OnArenaInfoAction.Invoke();
}

void RankRewardMgr::onCatchPetGetRwdRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgRankCatchPetGetRewardRes>(_data, "rank rewards", "catch claim reply");
  if (!msg) return;
  // The push may already have listed the id, so it is added only once: {1, 2} stays the same for 2
  // and becomes {1, 2, 3} for 3. The event is raised in both cases.
  if (!IsGetCatchPetRwd(msg->rwdid())) catchPetRwdIdList.push_back(msg->rwdid());
  OnGetCatchRwdAction.Invoke(msg->rwdid());
}

void RankRewardMgr::onArenaGetRwdRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgRankArenaGetRewardRes>(_data, "rank rewards", "arena claim reply");
  if (!msg) return;
  // Arena ids have a list of their own, so an equal number among the catch rewards does not count
  // as taken here.
  if (!IsGetArenatRwd(msg->rwdid())) arenaRwdIdList.push_back(msg->rwdid());
  OnArenaRwdAction.Invoke(msg->rwdid());
}

void RankRewardMgr::OnDisConnecAction() {
  catchPetRwdIdList.clear();
  arenaRwdIdList.clear();
  rankCatchPetInfoRes.reset();
  rankArenaInfoRes.reset();
  // Resetting the times lets the next role ask at once instead of waiting out the interval of the
  // last one.
  catchPetInfoReqTime = kNeverAsked;
  arenaInfoReqTime = kNeverAsked;
}
