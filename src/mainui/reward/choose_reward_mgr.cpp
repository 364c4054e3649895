/*
 * Carries the choose-one reward between the server and the screens. Incoming messages are parsed
 * and raised as events, and the pick goes out as a request whose answer comes back later as a
 * message of its own.
 */
#include "mainui/reward/choose_reward_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/choose_reward.pb.h"
#include "proto/msg_types.h"

void ChooseRewardMgr::Init() {
  HOTFIX_VOID(ChooseRewardMgr, Init);
  // A repeated Init must not register the handlers twice, or each message would be raised twice.
  if (subscribed) return;
  NetMgr::Instance().RegMsgAction(MSG_CHOOSE_REWARD_INFO_SYNC, this, &ChooseRewardMgr::onInfoSync);
  NetMgr::Instance().RegMsgAction(MSG_CHOOSE_REWARD_GETRWD_RES, this, &ChooseRewardMgr::onGetRewardRes);
  subscribed = true;
}

void ChooseRewardMgr::Release() {
  HOTFIX_VOID(ChooseRewardMgr, Release);
  if (!subscribed) return;
  NetMgr::Instance().UnRegMsgAction(MSG_CHOOSE_REWARD_INFO_SYNC, this, &ChooseRewardMgr::onInfoSync);
  NetMgr::Instance().UnRegMsgAction(MSG_CHOOSE_REWARD_GETRWD_RES, this, &ChooseRewardMgr::onGetRewardRes);
  subscribed = false;
}

// Takes the index the server gave the offer, not the card's position or the reward's config id.
void ChooseRewardMgr::GetRewardReq(std::uint32_t _index) {
  HOTFIX_VOID(ChooseRewardMgr, GetRewardReq, _index);
  pb::MsgChooseRewardGetRwdReq req;
  req.set_index(_index);
  NetMgr::Instance().SendMsg(MSG_CHOOSE_REWARD_GETRWD_REQ, req);
}

void ChooseRewardMgr::onInfoSync(NetMsgData _data) {
  HOTFIX_VOID(ChooseRewardMgr, onInfoSync, _data);
  const auto sync = ParseOrLog<pb::MsgChooseRewardInfoSync>(_data, "choose reward", "offers");
  if (!sync) return;
  OnChooseRewardResAction.Invoke(*sync);
}

void ChooseRewardMgr::onGetRewardRes(NetMsgData _data) {
  HOTFIX_VOID(ChooseRewardMgr, onGetRewardRes, _data);
  const auto res = ParseOrLog<pb::MsgChooseRewardGetRwdRes>(_data, "choose reward", "answer");
  if (!res) return;
  // Index first, then the config id; both are plain numbers, so swapped arguments would still
  // compile.
  OnGetChooseRewardAction.Invoke(res->index(), res->chooserwdid());
}
