/*
 * Checks whether a VIP offer makes sense and, if so, asks for the message box and returns at once.
 * The result only tells whether the box was requested; the player's yes arrives later through the
 * callback.
 */
#include "store/vip/vip_msg_box_ui_tool.h"

#include "config/tables/charge_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "store/vip/vip_buy_ui_tool.h"
#include "store/vip/vip_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/ui_framework_hooks.h"

const VipConfig* VipMsgBoxUITool::GetMaxVipCfg() {
  HOTFIX_STATIC_RET(VipMsgBoxUITool, GetMaxVipCfg);
  return VipConfigMgr::Instance().GetConfig(VipConfig::MAX_VIPTYPE(), false);
}

bool VipMsgBoxUITool::ShowVipMsgBox(std::uint32_t curVipCnt, std::uint32_t maxVipCnt, std::function<void()> onOkAction) {
  // With 3 used of at most 3 there is nothing to offer; 2 of 5 passes on to the other two checks.
  if (curVipCnt >= maxVipCnt || UIFrameworkHooks::Instance().VaskLaunchRunning() || VipMgr::Instance().GetCurVipCfg() == nullptr) {
    return false;
  }
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) {
    ELOG_WARN("vip: no message box screen for the VIP offer");
    return false;
  }
  box->ShowMsgBoxUI(
      eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMessage("TodayNoNumber_PayForVip"),
      [onOkAction] {
        VipBuyUITool::ShowCharge();
        if (onOkAction) onOkAction();
      },
      nullptr, true);
  return true;
}
