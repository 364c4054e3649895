/*
 * Fills the hooks through which settings, chat, rewards, the pet dex, the daily go-to and the main
 * icons reach the invite, share, redeem and recruit features. Each hook is set only while empty,
 * and the invite panel is registered only if the panel table has no row of its type. The work
 * happens later, when a hook is called: managers are used directly, while screens are checked for
 * null first.
 */
#include "modules/client_outreach_ports.h"

#include <algorithm>
#include <vector>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "activity/daily/daily_goto_actions.h"
#include "activity/outreach/activity_invite_friend_ui_module.h"
#include "activity/outreach/invite_reward_mgr.h"
#include "activity/outreach/newer_recruit_mgr.h"
#include "activity/outreach/redeem_code_ui.h"
#include "activity/outreach/share2_ui.h"
#include "activity/outreach/share_mgr.h"
#include "activity/outreach/share_ui.h"
#include "activity/ui/activity_module_table.h"
#include "login/setting/setting_mgr.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "mainui/reward/reward_event_handler.h"
#include "pet/ui/dex/pet_dex_hosts.h"
#include "ui/common/i_chat_ui_module.h"

void InstallOutreachPorts() {
  SettingHooks& settings = SettingHooks::Instance();
  if (!settings.openRedeemCodeUI) {
    settings.openRedeemCodeUI = [] {
      if (RedeemCodeUI* ui = RedeemCodeUI::Instance()) ui->SetVisible(true, false);
    };
  }
  // The panel table outlives a client restart within one process: a second install keeps the
  // first factory and says nothing.
  ActivityModuleTable& panels = ActivityModuleTable::Instance();
  const std::vector<ActivityModuleTable::Row> rows = panels.Rows();
  // An empty table also passes this test, since none_of is true for an empty range, so the first
  // install registers the panel.
  if (std::none_of(rows.begin(), rows.end(), [](const ActivityModuleTable::Row& r) { return r.type == eActivityType::eATT_InviteFriend; })) {
    panels.Register(eActivityType::eATT_InviteFriend, [](engine::GameObject* container) -> std::unique_ptr<IActivityUIModule> {
      return std::make_unique<ActivityInviteFriendUIModule>(container);
    });
  }
  ChatModuleHosts& chat = ChatModuleHosts::Instance();
  if (!chat.getPlayerInviteCode) chat.getPlayerInviteCode = [] { return InviteRewardMgr::Instance().GetPlayerInviteCode(); };
  RewardEventRoutes& routes = RewardEventRoutes::Instance();
  if (!routes.writeInviter) {
    // A pair of functions: the first subscribes a reward handler to the inviter answer, the second
    // takes it off again. Both must name the same handler and method, or the removal would not
    // match what was added.
    routes.writeInviter = {[](RewardEventHandler& h) {
                             InviteRewardMgr::Instance().OnWriteInviterResAction.Add(&h, &RewardEventHandler::OnWriteInviterResAction);
                           },
                           [](RewardEventHandler& h) {
                             // The manager may already be gone when a handler unsubscribes. Asking
                             // first keeps the removal from calling on a manager that no longer
                             // exists.
                             if (InviteRewardMgr::HasInstance()) {
                               InviteRewardMgr::Instance().OnWriteInviterResAction.Remove(&h, &RewardEventHandler::OnWriteInviterResAction);
                             }
                           }};
  }
  PetDexHosts& dex = PetDexHosts::Instance();
  if (!dex.captureScreen) {
    // The callback is moved through to the share manager, which does the capture; offset and size
    // pass unchanged.
    dex.captureScreen = [](std::function<void(const std::string&)> onSaved, engine::Vector2 offset, std::int32_t width,
                           std::int32_t height) { ShareMgr::Instance().CaptureScreen(std::move(onSaved), offset, width, height); };
  }
  if (!dex.hideShareScreen) {
    dex.hideShareScreen = [] {
      if (Share2UI* ui = Share2UI::Instance()) ui->SetVisible(false, false);
    };
  }
  DailyGotoTabScreens& gotoScreens = DailyGotoActions::TabScreens();
  if (!gotoScreens.share2NewPetDex) {
    gotoScreens.share2NewPetDex = [] {
      Share2UI* ui = Share2UI::Instance();
      if (ui != nullptr) ui->Show();
      // The answer is read after Show, so it tells whether the screen really stands. A missing
      // screen, or one that stays hidden after Show, gives false.
      return ui != nullptr && ui->IsVisible();
    };
  }
  if (!gotoScreens.shareUI) {
    // The card's random form has nothing to show: the go-to is taken and nothing opens.
    gotoScreens.shareUI = [] {
      ShareUI* ui = ShareUI::Instance();
      if (ui != nullptr) ui->ShowWithRandomIndex();
      // Unlike the pet dex go-to above, visibility is not asked: true means only that the screen
      // exists.
      return ui != nullptr;
    };
  }
  MainIconHosts& icons = MainIconHosts::Instance();
  if (!icons.hasNewerRecruitTodayRwd) {
    // The icon's answer is worked out from the current list at each call, so it turns false once
    // that list is empty.
    icons.hasNewerRecruitTodayRwd = [] { return !NewerRecruitMgr::Instance().GetTodayRwdItemList().empty(); };
  }
}
