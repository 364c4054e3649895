/*
 * Receives the line lottery's messages and keeps the card that the screens read. Only the info
 * sync changes the stored numbers, rewards and free-draw countdown; the replies are parsed and
 * passed on as events without touching that data. A message that fails to parse is dropped with no
 * event raised.
 */
#include "activity/lottery/lottery_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/parse_or_log.h"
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

// Must list the same six message and handler pairs as Init; one left out would stay registered
// after release.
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

// Counts down from the last sync without further messages: 300 seconds left at the sync and 120
// elapsed give 180. The comparison comes before the subtraction because the values are unsigned,
// so an expired countdown gives 0 and does not wrap.
std::uint32_t LotteryMgr::GetLeftTime() const {
  const std::uint32_t elapsed = ServerTimeMgr::Instance().GetServerTimestamp() - syncTimestamp;
  return leftFreeDrawSeconds > elapsed ? leftFreeDrawSeconds - elapsed : 0u;
}

void LotteryMgr::onLotterySync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgLotteryInfoSync>(data, "lottery", "card sync");
  if (!sync) return;
  leftFreeDrawSeconds = sync->leftfreeseconds();
  syncTimestamp = ServerTimeMgr::Instance().GetServerTimestamp();
  // Each sync replaces the whole card, so cells and lines it omits disappear; if an index occurs
  // twice, the later entry wins.
  numberInfoDict.clear();
  for (const auto& cell : sync->numberinfo()) numberInfoDict[cell.index()] = cell;
  rwdInfoDict.clear();
  for (const auto& line : sync->rwdinfo()) rwdInfoDict[line.index()] = line;
  // Raised last, because listeners read the dictionaries during the call.
  OnInfoUpdateAction.Invoke();
}

void LotteryMgr::onDrawRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgLotteryDrawRes>(data, "lottery", "draw reply");
  if (!res) return;
  OnDrawResAction.Invoke(*res);
}

// The dictionaries are unchanged here, so a listener that redraws shows the card of the latest
// sync.
void LotteryMgr::onResetRewardRes(NetMsgData data) {
  if (!ParseOrLog<pb::MsgLotteryResetRewardRes>(data, "lottery", "reset reply")) return;
  OnResetRewardAction.Invoke();
}

void LotteryMgr::onMovingNumberRes(NetMsgData data) {
  if (!ParseOrLog<pb::MsgLotteryMovingNumberRes>(data, "lottery", "move reply")) return;
  OnMoveingNumberAction.Invoke();
}

void LotteryMgr::onGetRewardRes(NetMsgData data) {
  if (!ParseOrLog<pb::MsgLotteryGetRewardRes>(data, "lottery", "line reward reply")) return;
  OnGetRewardAction.Invoke();
}

void LotteryMgr::onLotteryUIInfoRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgLotteryUIInfoRes>(data, "lottery", "screen info reply");
  if (!res) return;
  OnLotteryUIInfoAction.Invoke(*res);
}
