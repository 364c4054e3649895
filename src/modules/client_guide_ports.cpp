#include "modules/client_guide_ports.h"

#include <memory>
#include <optional>
#include <string>

#include "battle/catch/fight_catch_ports.h"
#include "login/debug/game_debug_mgr.h"
#include "mainui/main_ui_ports.h"
#include "quest/guide/guide_mgr.h"
#include "ui/ui_framework_hooks.h"

namespace {

NormalGuideModule* Normal() { return GuideMgr::HasInstance() ? GuideMgr::Instance().GetNormalGuideModule() : nullptr; }

class MainUIGuide final : public IMainUIGuidePort {
 public:
  bool IsGuiding() override { return GuideMgr::HasInstance() && GuideMgr::Instance().IsGuiding(); }
  std::optional<std::string> GetCurWaitingUIName() override {
    NormalGuideModule* normal = Normal();
    if (normal == nullptr) return std::nullopt;
    return normal->GetCurWaitingUIName();
  }
};

}  // namespace

void InstallGuidePorts() {
  UIFrameworkHooks& framework = UIFrameworkHooks::Instance();
  if (!framework.checkUIGuideTrigger) {
    framework.checkUIGuideTrigger = [](const std::string& name) {
      if (NormalGuideModule* normal = Normal()) normal->CheckUIGuideTriggerEvent(name);
    };
  }
  DebugHooks& debug = DebugHooks::Instance();
  if (!debug.startGuide) {
    debug.startGuide = [](std::uint32_t type) {
      if (NormalGuideModule* normal = Normal()) normal->GuideHandle(type);
    };
  }
  FightCatchPorts& catching = FightCatchPorts::Instance();
  if (!catching.isGuiding) {
    catching.isGuiding = [](std::int32_t type) {
      NormalGuideModule* normal = Normal();
      return normal != nullptr && normal->IsGuiding(static_cast<std::uint32_t>(type));
    };
  }
  if (!catching.forceGuideFinish) {
    catching.forceGuideFinish = [] {
      if (NormalGuideModule* normal = Normal()) normal->ForceGuideFinish();
    };
  }
  MainUIPorts& mainUI = MainUIPorts::Instance();
  if (mainUI.guide == nullptr) mainUI.guide = std::make_shared<MainUIGuide>();
}
