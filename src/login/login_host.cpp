/*
 * Supplies the login host that answers while no other is installed. Stage questions go to StageMgr
 * and the walk checks to the world port, while boxes, links and leaving a battle end in a log
 * line. LoginHost builds this fallback in its constructor and owns it, so Get has a host to return
 * whether or not Set was called.
 */
#include "login/login_host.h"
#include "core/util/hotfix_hook.h"

#include <cstdlib>

#include "engine/log/log.h"

namespace {

class DefaultLoginHost final : public ILoginHost {
 public:
  eGameStage CurrentStage() override { return StageMgr::Instance().GetCurrentGameStage(); }
  bool IsInSwitchStage() override { return StageMgr::Instance().IsInSwitchStage(); }
  void SwitchToLoginStage(const std::string& stageArg) override { StageMgr::Instance().SwitchStage(eGS_Login, stageArg); }
  void LeaveFight() override {
    // The walk manager owns the current scene; until it is built the login stage is the way out.
    ELOG_WARN("login: no walk manager to leave the battle through");
  }
  bool IsVask() override { return LoopPorts::IsVask(); }

  // The screens install a host that shows the boxes; until then they are logged.
  void ShowMessageBoxOk(const std::string& contentKey, std::function<void()>) override {
    // The callback is dropped, not run, so a step that waits for the box's OK goes no further with
    // this host.
    ELOG_WARN("login: no screen host for the box {}", contentKey);
  }
  // With a constant false, LoginProcessModule::Run keeps checking its limits even after a box was
  // asked for.
  bool IsBlockingScreenVisible() override { return false; }
  void ShowWaiting(bool) override {}
  void ShowConfirmYesNo(const std::string&, const std::string& contentKey, const std::string&, const std::string&,
                        std::function<void()>, std::function<void()>) override {
    ELOG_WARN("login: no screen host for the box {}", contentKey);
  }
  void ShowVersionBoxOk(const std::string& contentKey, std::function<void()> onOk) override {
    ShowMessageBoxOk(contentKey, std::move(onOk));
  }

  void Quit() override {
    ELOG_INFO("login: quitting the application");
    std::exit(0);
  }
  void OpenUrl(const std::string& url) override { ELOG_INFO("login: no browser on this device to open {}", url); }

  void DeleteRestartGameCache() override {}
  void SDKLogout() override {}
  std::int32_t ChannelType() override { return 0; }
  std::int32_t RemoteResVersion() override { return 0; }
  // Answers inside the call, so LoginMgr makes its version test before RequestVersionConfig
  // returns.
  void RequestVersionConfig(std::function<void()> onFinished) override { onFinished(); }
  // The walk manager takes the checks through the core's world port.
  void RegCheckCanWalk(ICheckCanWalk* check) override {
    // Without a world port the check is dropped, not kept for later.
    if (const auto& world = LoopPorts::Get().world) world->RegCheckCanWalk(check);
  }
  void UnRegCheckCanWalk(ICheckCanWalk* check) override {
    if (const auto& world = LoopPorts::Get().world) world->UnRegCheckCanWalk(check);
  }
};

}  // namespace

LoginHost::LoginHost() : fallback(std::make_unique<DefaultLoginHost>()) {
  HOTFIX_CTOR(LoginHost, ctor);
}
LoginHost::~LoginHost() = default;
