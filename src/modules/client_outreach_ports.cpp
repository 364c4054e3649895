#include "modules/client_outreach_ports.h"

#include "activity/outreach/newer_recruit_mgr.h"
#include "activity/outreach/redeem_code_ui.h"
#include "login/setting/setting_mgr.h"
#include "mainui/hud/icons/main_icon_ports.h"

void InstallOutreachPorts() {
  SettingHooks& settings = SettingHooks::Instance();
  if (!settings.openRedeemCodeUI) {
    settings.openRedeemCodeUI = [] {
      if (RedeemCodeUI* ui = RedeemCodeUI::Instance()) ui->SetVisible(true, false);
    };
  }
  MainIconHosts& icons = MainIconHosts::Instance();
  if (!icons.hasNewerRecruitTodayRwd) {
    icons.hasNewerRecruitTodayRwd = [] { return !NewerRecruitMgr::Instance().GetTodayRwdItemList().empty(); };
  }
}
