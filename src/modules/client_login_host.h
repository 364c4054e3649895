#pragma once
// The login road's view of the assembled client: the stage manager, the common boxes and the
// waiting screen, the start-up's quit, the SDK channel's logout, the game data centre and the
// backend's version configuration. Installed with the other client hosts; a test may install
// its own in its place.
#include "login/login_host.h"

class ClientLoginHost final : public ILoginHost {
 public:
  eGameStage CurrentStage() override;
  bool IsInSwitchStage() override;
  void SwitchToLoginStage(const std::string& stageArg) override;
  void LeaveFight() override;
  bool IsVask() override;

  void ShowMessageBoxOk(const std::string& contentKey, std::function<void()> onOk) override;
  bool IsBlockingScreenVisible() override;
  void ShowWaiting(bool show) override;
  void ShowConfirmYesNo(const std::string& titleKey, const std::string& contentKey, const std::string& yesKey,
                        const std::string& noKey, std::function<void()> onYes, std::function<void()> onNo) override;
  void ShowVersionBoxOk(const std::string& contentKey, std::function<void()> onOk) override;

  // Ends the frame loop; the launcher's release order runs before the process exits with 0.
  void Quit() override;
  void OpenUrl(const std::string& url) override;

  void DeleteRestartGameCache() override;
  void SDKLogout() override;
  std::int32_t ChannelType() override;
  std::int32_t RemoteResVersion() override;
  void RequestVersionConfig(std::function<void()> onFinished) override;
  void RegCheckCanWalk(ICheckCanWalk* check) override;
  void UnRegCheckCanWalk(ICheckCanWalk* check) override;
};
