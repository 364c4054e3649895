/*
 * Decides whether a press of the enter button may start a hunt, and starts it. OnEnterHuntingZone
 * runs its checks from the scene to the balls and stops at the first that fails, so their order
 * decides which hint the player sees. The time helpers work in seconds of the server's day and
 * share one window. Both the direct way and the yes of the question end in Enter.
 */
#include "modes/hunting/enter/hunting_zone_enter.h"

#include <chrono>
#include <string>
#include <utility>

#include "config/tables/item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/return_main_scene_mgr.h"
#include "item/manager/item_mgr.h"
#include "modes/hunting/manager/hunting_zone_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "proto/hunting.pb.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/tools/game_check_tool.h"

namespace {

bool HasWindow(const pb::MsgHuntingFieldDayInfoRes& res) { return res.has_begintime() && res.has_endtime(); }

}  // namespace

bool HuntingZoneEnter::IsInTime(const pb::MsgHuntingFieldDayInfoRes* msgRes) {
  if (msgRes == nullptr || !HasWindow(*msgRes)) return false;
  const std::uint32_t now = ServerTimeMgr::Instance().GetDateTimeValue();
  const std::uint32_t hour = now / 3600;
  // At 45000 seconds the hour is 12 and the minute 750 % 60 = 30.
  const std::uint32_t minute = now / 60 % 60;
  const auto& begin = msgRes->begintime();
  const auto& end = msgRes->endtime();
  if (hour < begin.hour() || (hour == begin.hour() && minute < begin.minutes())) return false;
  // Also closes a window whose end hour lies before its begin hour: from 20:00 to 8:00, 21 is past
  // 8.
  if (hour > end.hour()) return false;
  if (hour < end.hour()) return true;
  return minute <= end.minutes();
}

std::int64_t HuntingZoneEnter::SecondsBeforeClose(const pb::MsgHuntingFieldDayInfoRes& msgRes) {
  const std::int64_t now = ServerTimeMgr::Instance().GetDateTimeValue();
  // An end of 22:00 gives 79200; an hour of 24 gives 86400, the end of the day.
  const std::int64_t end = static_cast<std::int64_t>(msgRes.endtime().hour()) * 3600 + msgRes.endtime().minutes() * 60;
  return end - now;
}

bool HuntingZoneEnter::LeavesAStay(const pb::MsgHuntingFieldDayInfoRes* msgRes) {
  if (!IsInTime(msgRes)) return false;
  const std::int64_t left = SecondsBeforeClose(*msgRes);
  // In the end minute the window is still open but left is 0 or less, so a stay of 0 seconds needs
  // the first test. The stay is widened to signed to compare properly with left.
  return left > 0 && left >= static_cast<std::int64_t>(msgRes->huntingseconds());
}

void HuntingZoneEnter::OnEnterHuntingZone(const pb::MsgHuntingFieldDayInfoRes* msgRes, const std::function<void()>& close,
                                          std::function<void()> reopen) {
  if (msgRes == nullptr) return;
  if (!GameCheckTool::CheckInCantLeaveScene()) return;
  ItemMgr& items = ItemMgr::Instance();
  if (items.GetItemNumber(kTicketItemId) == 0) {
    const ItemConfig* ticket = ItemConfigMgr::Instance().GetConfig(kTicketItemId);
    const std::string name = ticket != nullptr ? ticket->Name.value_or(std::string()) : std::string();
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("HuntingZoneUI_NoItem", name));
    return;
  }
  if (!IsInTime(msgRes)) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("HuntingZoneUI_NoInOpenTime"));
    return;
  }
  const std::int64_t left = SecondsBeforeClose(*msgRes);
  // Reached in the end minute, from 22:00:00 to 22:00:59 for an end of 22:00, where it stops
  // without a hint.
  if (left <= 0) return;
  if (left < static_cast<std::int64_t>(msgRes->huntingseconds())) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("HuntingZoneUI_NearEndTime", left));
    return;
  }
  const std::uint32_t balls = items.GetItemNumberByItemType(eItemType::eIT_Ball);
  if (balls > kBallThreshold) {
    Enter(close, std::move(reopen));
    return;
  }
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) return;
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("HuntingZoneUI_FewBallNumber", balls),
                    [close, reopen = std::move(reopen)] { Enter(close, reopen); }, nullptr, true);
}

void HuntingZoneEnter::Enter(const std::function<void()>& close, std::function<void()> reopen) {
  // The screen closes without waiting here for the server's reply. An empty close is skipped.
  HuntingZoneMgr::Instance().EnterFieldReq();
  if (close) close();
  ReturnMainSceneMgr::Instance().SetReturnMainSceneAction(std::move(reopen));
}
