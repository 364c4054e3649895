#include "modules/client_outreach_ports.h"

#include "activity/outreach/redeem_code_ui.h"
#include "login/setting/setting_mgr.h"

void InstallOutreachPorts() {
  SettingHooks& settings = SettingHooks::Instance();
  if (!settings.openRedeemCodeUI) {
    settings.openRedeemCodeUI = [] {
      if (RedeemCodeUI* ui = RedeemCodeUI::Instance()) ui->SetVisible(true, false);
    };
  }
}
