#include "modules/client_screens.h"

#include <array>
#include <string_view>

#include "login/role/role_screens.h"
#include "mainui/hud/hints_ui.h"
#include "mainui/reward/choose_reward_ui.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_ui.h"
#include "mainui/reward/show_reward_ui.h"
#include "login/ui/login_screens.h"
#include "pet/ui/pet_screens.h"
#include "pet/select/select_pet_screens.h"
#include "ui/base_ui.h"
#include "ui/ui_mgr.h"
#include "world/player/player_head_ui.h"
#include "world/map/map_ui.h"
#include "world/ui/proxy_player_screens.h"

namespace {

// The rename screen is not among them: the world opens it too.
constexpr std::array<std::string_view, 7> kLoginRoadScreens{"VorlaLoginUI", "LoginUI",        "SelectLoginUI", "NoticeUI",
                                                            "VersionBoxUI", "SelectServerUI", "SelectRoleUI"};

}  // namespace

void RegisterClientScreens(UIMgr& mgr) {
  RegisterLoginScreens(mgr);
  RegisterRoleScreens(mgr);
  RegisterPetScreens(mgr);
  RegisterSelectPetScreens(mgr);
  mgr.RegisterUIType<HintsUI>();
  mgr.RegisterUIType<RewardFlyUI>();
  mgr.RegisterUIType<RewardUI>();
  mgr.RegisterUIType<ShowRewardUI>();
  mgr.RegisterUIType<ChooseRewardUI>();
  mgr.RegisterUIType<PlayerHeadUI>();
  mgr.RegisterUIType<MapUI>();
  RegisterProxyPlayerScreens(mgr);
}

void CloseLoginRoadScreens(UIMgr& mgr) {
  for (const std::string_view name : kLoginRoadScreens) {
    BaseUI* ui = mgr.IsContainUI(std::string(name)) ? mgr.GetUI(std::string(name)) : nullptr;
    if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
  }
}
