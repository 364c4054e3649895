#include "play/client_play_world.h"
#include "core/util/hotfix_hook.h"

#include <array>

#include "core/loop/stage_mgr.h"
#include "ui/base_ui.h"
#include "ui/ui_mgr.h"

std::vector<std::string> ClientPlayWorld::OpenScreens() {
  HOTFIX_RET(ClientPlayWorld, OpenScreens);
  std::vector<std::string> names;
  if (!UIMgr::HasInstance()) return names;
  for (BaseUI* ui : UIMgr::Instance().GetAllOpenUIList()) {
    if (ui != nullptr) names.push_back(ui->ResourceName());
  }
  return names;
}

engine::GameObject* ClientPlayWorld::ScreenRoot(const std::string& name) {
  HOTFIX_RET(ClientPlayWorld, ScreenRoot, name);
  if (!UIMgr::HasInstance()) return nullptr;
  for (BaseUI* ui : UIMgr::Instance().GetAllOpenUIList()) {
    if (ui != nullptr && ui->ResourceName() == name) return ui->GetParentGO();
  }
  return nullptr;
}

namespace {

// The enumeration's names, as the play files write them.
constexpr std::array<const char*, eGS_Cnt> kStageNames{"eGS_Launch", "eGS_Login",      "eGS_Main",     "eGS_Fight",
                                                       "eGS_Lottery", "eGS_SelectRole", "eGS_SelectPet"};

}  // namespace

std::optional<bool> ClientPlayWorld::InStage(const std::string& name) {
  for (int s = eGS_Launch; s < eGS_Cnt; ++s) {
    const auto stage = static_cast<eGameStage>(s);
    if (name != kStageNames[static_cast<std::size_t>(s)]) continue;
    const StageMgr& stages = StageMgr::Instance();
    return stages.IsInGameStage(stage) && !stages.IsInSwitchStage();
  }
  return std::nullopt;
}
