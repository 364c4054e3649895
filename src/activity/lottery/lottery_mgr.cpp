#include "activity/lottery/lottery_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"

void LotteryMgr::Init() {
  HOTFIX_VOID(LotteryMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_LOTTERY_INFO_SYNC, this, &LotteryMgr::onLotterySync);
  net.RegMsgAction(MSG_LOTTERY_DRAW_RES, this, &LotteryMgr::onDrawRes);
  net.RegMsgAction(MSG_LOTTERY_RESET_REWARD_RES, this, &LotteryMgr::onResetRewardRes);
  net.RegMsgAction(MSG_LOTTERY_MOVING_NUMBER_RES, this, &LotteryMgr::onMovingNumberRes);
  net.RegMsgAction(MSG_LOTTERY_GET_REWARD_RES, this, &LotteryMgr::onGetRewardRes);
  net.RegMsgAction(MSG_LOTTERY_UI_INFO_RES, this, &LotteryMgr::onLotteryUIInfoRes);
}

void LotteryMgr::Release() {
  HOTFIX_VOID(LotteryMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_LOTTERY_INFO_SYNC, this, &LotteryMgr::onLotterySync);
  net.UnRegMsgAction(MSG_LOTTERY_DRAW_RES, this, &LotteryMgr::onDrawRes);
  net.UnRegMsgAction(MSG_LOTTERY_RESET_REWARD_RES, this, &LotteryMgr::onResetRewardRes);
  net.UnRegMsgAction(MSG_LOTTERY_MOVING_NUMBER_RES, this, &LotteryMgr::onMovingNumberRes);
  net.UnRegMsgAction(MSG_LOTTERY_GET_REWARD_RES, this, &LotteryMgr::onGetRewardRes);
  net.UnRegMsgAction(MSG_LOTTERY_UI_INFO_RES, this, &LotteryMgr::onLotteryUIInfoRes);
}

std::uint32_t LotteryMgr::GetLeftTime() const {
  const std::uint32_t elapsed = ServerTimeMgr::Instance().GetServerTimestamp() - syncTimestamp;
  return leftFreeDrawSeconds > elapsed ? leftFreeDrawSeconds - elapsed : 0u;
}

void LotteryMgr::onLotterySync(NetMsgData data) {
  auto sync = ProtocolTools::ParseFrom<pb::MsgLotteryInfoSync>(data);
  if (!sync) {
    ELOG_WARN("lottery: unreadable card sync ignored");
    return;
  }
  leftFreeDrawSeconds = sync->leftfreeseconds();
  syncTimestamp = ServerTimeMgr::Instance().GetServerTimestamp();
  numberInfoDict.clear();
  for (const auto& cell : sync->numberinfo()) numberInfoDict[cell.index()] = cell;
  rwdInfoDict.clear();
  for (const auto& line : sync->rwdinfo()) rwdInfoDict[line.index()] = line;
  OnInfoUpdateAction.Invoke();
}

void LotteryMgr::onDrawRes(NetMsgData data) {
  auto res = ProtocolTools::ParseFrom<pb::MsgLotteryDrawRes>(data);
  if (!res) {
    ELOG_WARN("lottery: unreadable draw reply ignored");
    return;
  }
  OnDrawResAction.Invoke(*res);
}

void LotteryMgr::onResetRewardRes(NetMsgData data) {
  if (!ProtocolTools::ParseFrom<pb::MsgLotteryResetRewardRes>(data)) {
    ELOG_WARN("lottery: unreadable reset reply ignored");
    return;
  }
  OnResetRewardAction.Invoke();
}

void LotteryMgr::onMovingNumberRes(NetMsgData data) {
  if (!ProtocolTools::ParseFrom<pb::MsgLotteryMovingNumberRes>(data)) {
    ELOG_WARN("lottery: unreadable move reply ignored");
    return;
  }
  OnMoveingNumberAction.Invoke();
}

void LotteryMgr::onGetRewardRes(NetMsgData data) {
  if (!ProtocolTools::ParseFrom<pb::MsgLotteryGetRewardRes>(data)) {
    ELOG_WARN("lottery: unreadable line reward reply ignored");
    return;
  }
  OnGetRewardAction.Invoke();
}

void LotteryMgr::onLotteryUIInfoRes(NetMsgData data) {
  auto res = ProtocolTools::ParseFrom<pb::MsgLotteryUIInfoRes>(data);
  if (!res) {
    ELOG_WARN("lottery: unreadable screen info reply ignored");
    return;
  }
  OnLotteryUIInfoAction.Invoke(*res);
}
