#pragma once
// What the login road needs of the client around it: the stage, the boxes, the application and
// the account services of the SDK side and the game data centre. The default answers through the
// stage manager and the common screens; tests and the editions install their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/loop/loop_ports.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/hotfix_hook.h"

class ILoginHost {
 public:
  virtual ~ILoginHost() = default;

  virtual eGameStage CurrentStage() = 0;
  virtual bool IsInSwitchStage() = 0;
  virtual void SwitchToLoginStage(const std::string& stageArg) = 0;
  // Leaves a battle for the walk manager's current scene.
  virtual void LeaveFight() = 0;
  virtual bool IsVask() = 0;

  // Boxes take message keys; the host looks up the texts.
  virtual void ShowMessageBoxOk(const std::string& contentKey, std::function<void()> onOk) = 0;
  // The notice screen, the version box or the message box is on display.
  virtual bool IsBlockingScreenVisible() = 0;
  virtual void ShowWaiting(bool show) = 0;
  virtual void ShowConfirmYesNo(const std::string& titleKey, const std::string& contentKey, const std::string& yesKey,
                                const std::string& noKey, std::function<void()> onYes, std::function<void()> onNo) = 0;
  virtual void ShowVersionBoxOk(const std::string& contentKey, std::function<void()> onOk) = 0;

  virtual void Quit() = 0;
  virtual void OpenUrl(const std::string& url) = 0;

  virtual void DeleteRestartGameCache() = 0;
  virtual void SDKLogout() = 0;
  // The game data centre's channel type and remote resource version.
  virtual std::int32_t ChannelType() = 0;
  virtual std::int32_t RemoteResVersion() = 0;
  // The backend's version configuration request; onFinished runs whether it succeeded or not.
  virtual void RequestVersionConfig(std::function<void()> onFinished) = 0;
  virtual void RegCheckCanWalk(ICheckCanWalk* check) = 0;
  virtual void UnRegCheckCanWalk(ICheckCanWalk* check) = 0;
};

class LoginHost : public Singleton<LoginHost> {
 public:
  LoginHost();
  ~LoginHost() override;
  ILoginHost& Get() { return current != nullptr ? *current : *fallback; }
  bool IsInstalled() const { return current != nullptr; }
  // Null restores the default. An installed host must outlive its installation.
  void Set(ILoginHost* host) {
    HOTFIX_VOID(LoginHost, Set, host);
    current = host;
  }

 private:
  std::unique_ptr<ILoginHost> fallback;
  ILoginHost* current = nullptr;
};
