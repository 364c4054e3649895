#pragma once
// The channel's account login: asks the backend whether the channel is open, makes sure no bundle
// update is pending, then starts the platform SDK's login or shows the channel's own forms.
#include <cstdint>
#include <memory>
#include <string>

#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "net/net_msg_action.h"
#include "ui/base_ui.h"

namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

class VorlaLoginWidget;
class VorlaRegisterWidget;

class VorlaLoginUI : public TBaseUI<VorlaLoginUI> {
 public:
  // Delay of the SDK login after the form logic ran: the first time, and every later time.
  static constexpr float kFirstSdkLoginDelay = 0.1f;
  static constexpr float kSdkLoginDelay = 1.1f;

  VorlaLoginUI();
  ~VorlaLoginUI() override;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  std::string ResourceName() const override;

  // The login form (true) or the register form (false), once no bundle update is pending.
  void ShowLoginWidget(bool _showLogin);
  void OnUserAuthCallBackAction(std::int32_t _errorCode);

  VorlaLoginWidget* GetLoginWidget() const {
    return loginWidget.get();
  }
  VorlaRegisterWidget* GetRegisterWidget() const {
    return registerWidget.get();
  }
  bool IsFirst() const {
    HOTFIX_RET(VorlaLoginUI, IsFirst);
    return isFirst;
  }

 private:
  void onPlatformLoginAction();
  void onSdkPHPLoginRes(NetMsgData data);
  void startSdkLogin();

  std::unique_ptr<VorlaLoginWidget> loginWidget;
  std::unique_ptr<VorlaRegisterWidget> registerWidget;
  engine::ObjectRef<engine::UIButton> sdkSwitchLoginBtn;
  engine::ObjectRef<engine::UILabel> warningLabel;
  bool isFirst = true;
  bool subscribed = false;
  // Answers that arrive after the screen is gone find this expired.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
