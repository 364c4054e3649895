/*
 * Starts the login, owns the modules that carry it out and leads back to it after a disconnect.
 * EnterGameHandler runs a chain: version check, notice, then connectStep, which hands over to
 * LoginProcessModule. The version and notice answers come through callbacks, so the chain may
 * finish after EnterGameHandler has returned. Other code reaches the manager through two ports,
 * which the constructor installs and the destructor withdraws.
 */
#include "login/login_mgr.h"
#include "core/util/hotfix_hook.h"

#include <cmath>

#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "login/login_host.h"
#include "login/login_info_module.h"
#include "login/login_process_module.h"
#include "login/login_reconnect_module.h"
#include "login/vorla/login_vorla_module.h"
#include "net/manager/net_mgr.h"
#include "net/web/web_req.h"
#include "proto/login.pb.h"

namespace {

class EntryPort final : public ILoginEntry {
 public:
  void EnterGameHandler() override { LoginMgr::Instance().EnterGameHandler(); }
};

class EventsPort final : public ILoginEvents {
 public:
  explicit EventsPort(LoginMgr& mgr) : mgr(mgr) {}
  Event<>& OnDisConnecAction() override { return mgr.OnDisConnecAction; }

 private:
  LoginMgr& mgr;
};

// The channel the login server knows as 0.
constexpr std::int32_t kChannelSentAsZero = 2;

}  // namespace

LoginMgr::LoginMgr() : entryPort(std::make_shared<EntryPort>()), eventsPort(std::make_unique<EventsPort>(*this)) {
  LoginEventsHost::Instance().Set(eventsPort.get());
  LoopPorts::Get().login = entryPort;
  HOTFIX_CTOR(LoginMgr, ctor);
}

LoginMgr::~LoginMgr() {
  // eventsPort holds a reference to this manager and is destroyed with it, so the host must not
  // keep the pointer.
  LoginEventsHost::Instance().Set(nullptr);
  if (LoopPorts::Get().login == entryPort) LoopPorts::Get().login.reset();
}

void LoginMgr::Init() {
  HOTFIX_VOID(LoginMgr, Init);
  if (isInit) return;
  isInit = true;
  modules.push_back(std::make_unique<LoginInfoModule>());
  modules.push_back(std::make_unique<LoginVorlaModule>());
  modules.push_back(std::make_unique<LoginProcessModule>());
  modules.push_back(std::make_unique<LoginReconnectModule>());
  for (const auto& m : modules) {
    // Through the reference typeid yields the concrete class, the key GetLoginModule looks up.
    const ILoginModule& module = *m;
    loginModuleDict.emplace(std::type_index(typeid(module)), m.get());
  }
  // The dictionary must be complete first: LoginProcessModule::Init already asks for
  // LoginInfoModule, and GetLoginModule throws when it is not registered.
  ForEachModule(&ILoginModule::Init);
}

void LoginMgr::Run() {
  HOTFIX_VOID(LoginMgr, Run);
  ForEachModule(&ILoginModule::Run);
}

void LoginMgr::Release() {
  HOTFIX_VOID(LoginMgr, Release);
  ForEachModule(&ILoginModule::Release);
}

void LoginMgr::ForEachModule(void (ILoginModule::*step)()) {
  for (const auto& m : modules) ((*m).*step)();
}

void LoginMgr::EnterGameHandler() {
  HOTFIX_VOID(LoginMgr, EnterGameHandler);
  const float last = lastCheckTime;
  const float now = engine::Time::time();
  // A stamp near 0 means no earlier call. A first call at 120 s connects without a version check;
  // a second at 130 s, or a first call at 400 s, past the 300 s limit, asks the backend.
  const bool neverChecked = std::fabs(last) < 0.01f;
  if (neverChecked) lastCheckTime = now;
  if (neverChecked && now - last <= kFirstCheckSeconds) {
    connectLoginServAction();
    return;
  }
  lastCheckTime = now;
  LoginHost::Instance().Get().RequestVersionConfig([this] { onPhpVersionVersionRes(); });
}

void LoginMgr::onPhpVersionVersionRes() {
  ILoginHost& host = LoginHost::Instance().Get();
  const std::int32_t stored = LocalSave::GetInt(LocalSaveDef::RES_VERSION, 0);
  // A stored 0 passes without a comparison. Stored 12 against a remote 12 passes too; 11 against
  // 12 ends in the box, whose OK quits.
  if (stored == 0 || stored >= host.RemoteResVersion()) {
    connectLoginServAction();
    return;
  }
  ELOG_INFO("login: installed resources {} are older than the backend's {}", stored, host.RemoteResVersion());
  host.ShowVersionBoxOk("LoginMgr_0", [] { LoginHost::Instance().Get().Quit(); });
}

void LoginMgr::connectStep() {
  GetLoginModule<LoginProcessModule>().ConnenctLoginServer();
  OnTryConnectAction.Invoke();
}

void LoginMgr::connectLoginServAction() {
  if (LoginHost::Instance().Get().IsVask() || isShowedNoticeUI) {
    connectStep();
    return;
  }
  // Set before the request, so a restart while it is pending connects directly instead of asking
  // again.
  isShowedNoticeUI = true;
  WebReqBeforceNotice::Req([](const std::vector<TirqPHPReturn_GameBeforeNoticeItem>& notices) {
    LoginMgr& mgr = LoginMgr::Instance();
    if (!notices.empty()) {
      // The chain stops here; a listener has to resume it, for instance through EnterGameHandler,
      // which now skips the notice.
      mgr.OnShowNoticeAction.Invoke(notices);
    } else {
      mgr.connectStep();
    }
  });
}

void LoginMgr::SDKPHPLoginReq(const std::string& token, const std::string& extValue) {
  HOTFIX_VOID(LoginMgr, SDKPHPLoginReq, token, extValue);
  pb::MsgSdkPHPLoginReq req;
  req.set_phptoken(token);
  req.set_extvalue(extValue.empty() ? "0" : extValue);
  const std::int32_t channel = LoginHost::Instance().Get().ChannelType();
  req.set_channel(channel == kChannelSentAsZero ? 0u : static_cast<std::uint32_t>(channel));
  NetMgr::Instance().SendMsg(MSG_SDK_PHP_LOGIN_REQ, req);
}

void LoginMgr::Logout() {
  HOTFIX_VOID(LoginMgr, Logout);
  ILoginHost& host = LoginHost::Instance().Get();
  host.DeleteRestartGameCache();
  host.SDKLogout();
  ForEachModule(&ILoginModule::Logout);
}

void LoginMgr::LogoutDirectly() {
  HOTFIX_VOID(LoginMgr, LogoutDirectly);
  LoginHost::Instance().Get().DeleteRestartGameCache();
  ForEachModule(&ILoginModule::Logout);
}

void LoginMgr::TriggerDisconnEvent() {
  HOTFIX_VOID(LoginMgr, TriggerDisconnEvent);
  ILoginHost& host = LoginHost::Instance().Get();
  host.SwitchToLoginStage(host.IsVask() ? "VaskLogin" : "");
  // Keeps the notice from being requested on the way back in.
  isShowedNoticeUI = true;
  OnDisConnecAction.Invoke();
}
