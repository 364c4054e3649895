/*
 * Starts a real-money purchase in three steps, the channel's permission, the charge row and then
 * the SDK, and stops at the first that fails.
 */
#include "store/ui/official_pay_ui.h"

#include "boot/channel/channel_mgr.h"
#include "config/tables/charge_config.h"
#include "core/util/hotfix_hook.h"
#include "sdk/channel/sdk_mgr.h"
#include "config/tools/msg_cfg_tool.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void OfficialPayUI::OnInitUICtrl() {
  HOTFIX_VOID(OfficialPayUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "BlurButton", [this] { SetVisible(false, false); });
}

void OfficialPayUI::ShowByChargeCfgId(std::uint32_t _chargeCfgId) {
  HOTFIX_VOID(OfficialPayUI, ShowByChargeCfgId, _chargeCfgId);
  // Checked before the lookup, so a forbidden channel leaves chargeCfg untouched.
  if (!ChannelMgr::Instance().IsCanPay()) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("ChannelPayForbidden"));
    return;
  }
  std::shared_ptr<const ChargeConfig> row = ChargeConfigMgr::Instance().GetSharedConfig(_chargeCfgId);
  // An unknown id ends silently and keeps the row of the previous purchase.
  if (row == nullptr) return;
  chargeCfg = std::move(row);
  // The purchase's result reaches the game through the server's pushes only.
  if (PlovFramework::SDKMgr* sdk = PlovFramework::SDKMgr::Instance()) sdk->Pay(chargeCfg->ID, [](bool) {});
}
