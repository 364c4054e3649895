#pragma once
// The entry of the login road: the login modules, the start of the road and the way back to it.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/loop_ports.h"
#include "core/loop/singleton.h"
#include "core/services/login_events.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "hotfix/adaptor/feature_interfaces/i_login_module.h"
#include "net/web/tirq_php_return.h"

class LoginMgr : public Singleton<LoginMgr>, public IGameModule {
 public:
  // Within this long after start the first road needs no version re-check.
  static constexpr float kFirstCheckSeconds = 300.0f;

  LoginMgr();
  ~LoginMgr() override;

  Event<> OnTryConnectAction;
  Event<> OnDisConnecAction;
  Event<> OnSDKLoginSuccessAction;
  Event<const std::vector<TirqPHPReturn_GameBeforeNoticeItem>&> OnShowNoticeAction;

  void Init() override;
  void Run() override;
  void Release() override;

  template <class T>
  T& GetLoginModule() {
    const auto it = loginModuleDict.find(std::type_index(typeid(T)));
    if (it == loginModuleDict.end()) throw std::logic_error("login module not registered");
    return static_cast<T&>(*it->second);
  }

  // The registered instance of T, or null (before Init); for code that may run during teardown.
  template <class T>
  T* FindLoginModule() {
    const auto it = loginModuleDict.find(std::type_index(typeid(T)));
    return it != loginModuleDict.end() ? static_cast<T*>(it->second) : nullptr;
  }

  void EnterGameHandler();
  void SDKPHPLoginReq(const std::string& token, const std::string& extValue);
  void Logout();
  void LogoutDirectly();
  void TriggerDisconnEvent();

  bool IsShowedNoticeUI() const {
    HOTFIX_RET(LoginMgr, IsShowedNoticeUI);
    return isShowedNoticeUI;
  }
  float LastCheckTime() const {
    HOTFIX_RET(LoginMgr, LastCheckTime);
    return lastCheckTime;
  }

 private:
  void onPhpVersionVersionRes();
  void connectLoginServAction();
  void connectStep();
  void ForEachModule(void (ILoginModule::*step)());

  // Creation order is the order every step reaches them.
  std::vector<std::unique_ptr<ILoginModule>> modules;
  std::unordered_map<std::type_index, ILoginModule*> loginModuleDict;
  std::shared_ptr<ILoginEntry> entryPort;
  std::unique_ptr<ILoginEvents> eventsPort;
  bool isShowedNoticeUI = false;
  float lastCheckTime = 0.0f;
  bool isInit = false;
};
