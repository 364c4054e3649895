#include "modules/client_outreach_ports.h"

#include <memory>

#include "activity/outreach/activity_invite_friend_ui_module.h"
#include "activity/outreach/invite_reward_mgr.h"
#include "activity/ui/activity_module_table.h"
#include "activity/outreach/redeem_code_ui.h"
#include "login/setting/setting_mgr.h"
#include "mainui/reward/reward_event_handler.h"
#include "ui/common/i_chat_ui_module.h"

void InstallOutreachPorts() {
  SettingHooks& settings = SettingHooks::Instance();
  if (!settings.openRedeemCodeUI) {
    settings.openRedeemCodeUI = [] {
      if (RedeemCodeUI* ui = RedeemCodeUI::Instance()) ui->SetVisible(true, false);
    };
  }
  // A second call finds the type registered and keeps the first factory.
  ActivityModuleTable::Instance().Register(eActivityType::eATT_InviteFriend, [](engine::GameObject* container) -> std::unique_ptr<IActivityUIModule> {
    return std::make_unique<ActivityInviteFriendUIModule>(container);
  });
  ChatModuleHosts& chat = ChatModuleHosts::Instance();
  if (!chat.getPlayerInviteCode) chat.getPlayerInviteCode = [] { return InviteRewardMgr::Instance().GetPlayerInviteCode(); };
  RewardEventRoutes& routes = RewardEventRoutes::Instance();
  if (!routes.writeInviter) {
    routes.writeInviter = {[](RewardEventHandler& h) {
                             InviteRewardMgr::Instance().OnWriteInviterResAction.Add(&h, &RewardEventHandler::OnWriteInviterResAction);
                           },
                           [](RewardEventHandler& h) {
                             if (InviteRewardMgr::HasInstance()) {
                               InviteRewardMgr::Instance().OnWriteInviterResAction.Remove(&h, &RewardEventHandler::OnWriteInviterResAction);
                             }
                           }};
  }
}
