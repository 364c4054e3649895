/*
 * Drives the native SDK through its request groups and keeps the outcomes as plain members. Each
 * start-up step sends one request, and its reply stores a flag or record before running the
 * caller's action, so that action can read the new state. Login uses up the automatic-login flag,
 * which ResetLogin raises again. Every logout path ends in Logout, which lets one through per
 * guard period and hands the actual work to the installed host. With the SDK disabled the start-up
 * steps finish at once, while Login only logs an error.
 */
#include "sdk/logic/tirq_sdk_logic_mgr.h"
#include "core/util/hotfix_hook.h"

#include <utility>

#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/time/time.h"
#include "sdk/framework/tirq_sdk_error_log_mgr.h"
#include "sdk/framework/tirq_singleton.h"
#include "sdk/logic/tirq_sdk_api_pay_mgr.h"
#include "sdk/logic/tirq_sdk_logic_host.h"

namespace TirqSDKFrameWork {
namespace {

constexpr std::int32_t kQuickChannelType = 0;

template <class T>
T& protocol() {
  return _TirqSingleton<T>::instance();
}

void RunAction(const TirqSDKLogicMgr::StepAction& action) {
  if (action) action();
}

}  // namespace

// With the SDK disabled onFinish runs before this returns and isPermissionSuc keeps its old value,
// so the flag alone does not tell whether the step was passed.
void TirqSDKLogicMgr::Permission(StepAction onFinish, StepAction onFailure) {
  HOTFIX_VOID(TirqSDKLogicMgr, Permission, onFinish, onFailure);
  if (!isEnableSDK()) return RunAction(onFinish);
  protocol<TirqSDKMainId001ProtocolMgr>().reqSID001Permessions(
      [this, onFinish = std::move(onFinish), onFailure = std::move(onFailure)](bool suc, const auto&) {
        isPermissionSuc = suc;
        RunAction(suc ? onFinish : onFailure);
      });
}

void TirqSDKLogicMgr::GetSDKConfig(StepAction onFinish, StepAction onFailure) {
  HOTFIX_VOID(TirqSDKLogicMgr, GetSDKConfig, onFinish, onFailure);
  if (!isEnableSDK()) return RunAction(onFinish);
  protocol<TirqSDKMainId001ProtocolMgr>().reqSID004SDKConfig(
      [this, onFinish = std::move(onFinish), onFailure = std::move(onFailure)](
          bool suc, const std::optional<TirqSDKReturn_SDKConfig>& record) {
        // A failed reply clears the record, so a retry that fails does not leave an earlier
        // configuration behind.
        SDKConfig = suc ? record : std::nullopt;
        RunAction(suc ? onFinish : onFailure);
      });
}

void TirqSDKLogicMgr::InitSDK(StepAction onFinish, StepAction onFailure) {
  HOTFIX_VOID(TirqSDKLogicMgr, InitSDK, onFinish, onFailure);
  if (!isEnableSDK()) return RunAction(onFinish);
  protocol<TirqSDKMainId001ProtocolMgr>().reqSID002InitSDK(
      [this, onFinish = std::move(onFinish), onFailure = std::move(onFailure)](bool suc) {
        isInitSDKSuc = suc;
        // Runs on a failed reply as well, and before the caller's action, so that action finds the
        // pay manager already initialised. A retried InitSDK calls Init again.
        _TirqSingleton<TirqSDKAPIPayMgr>::instance().Init();
        RunAction(suc ? onFinish : onFailure);
        // The channel id is wanted whatever the initialisation's outcome.
        if (TirqSDKGameData::GetChannelType() != kQuickChannelType) return;
        protocol<TirqSDKMainId011ProtocolMgr>().reqSID002QuickChannelId([](bool ok, std::int32_t channelId) {
          // The host is looked up when the reply arrives, so one installed since the request was
          // sent receives the id.
          if (ok) TirqSDKLogicHost::Instance().Host().SetVersionChannelId(channelId);
        });
      });
}

void TirqSDKLogicMgr::UpdateSDK(StepAction onFinish, StepAction onFailure) {
  HOTFIX_VOID(TirqSDKLogicMgr, UpdateSDK, onFinish, onFailure);
  if (!isEnableSDK()) return RunAction(onFinish);
  protocol<TirqSDKMainId001ProtocolMgr>().reqSID003UpdateSDK(
      [this, onFinish = std::move(onFinish), onFailure = std::move(onFailure)](bool suc) {
        isUpdateSDKSuc = suc;
        RunAction(suc ? onFinish : onFailure);
      });
}

void TirqSDKLogicMgr::GetIsUseSDKExitGameBox() {
  HOTFIX_VOID(TirqSDKLogicMgr, GetIsUseSDKExitGameBox);
  if (!isEnableSDK()) return;
  protocol<TirqSDKMainId001ProtocolMgr>().reqSID011SDKIsHaveExitGameTipBox(
      [this](bool suc, const std::optional<TirqSDKReturn_SDKIsHaveExitGameTipBox>& record) {
        // Without a record the earlier value stays. A record with any isHave other than 1 switches
        // the exit box off.
        if (suc && record) isUserSDKExitGameBox = record->isHave == 1;
      });
}

void TirqSDKLogicMgr::GetUserCenterConfig() {
  HOTFIX_VOID(TirqSDKLogicMgr, GetUserCenterConfig);
  if (!isEnableSDK()) return;
  // The entries asked for depend on curLoginType, which stays NONE until a successful Login reply
  // has stored another type.
  protocol<TirqSDKMainId002ProtocolMgr>().reqSID006UserCenterAmount(
      static_cast<std::int32_t>(curLoginType),
      [this](bool suc, const std::optional<TirqSDKReturn_UserCenterAmount>& record) {
        if (!suc || !record || record->amount <= 0) return;
        userCenterAmount = record->amount;
        // Replaces an earlier list with an empty one, so a second fetch does not append to the
        // first. An amount of zero or less returns above and leaves the old amount and list as
        // they were.
        userCenterList.emplace();
        fetchUserCenterMsg(0);
      });
}

// Fetches one entry and lets its reply start the next. With amount 3 and replies naming 1, 2 and
// 3, it asks for 0, 1 and 2 and stops once the list holds three. A failed or empty message ends
// the walk and keeps what was gathered.
void TirqSDKLogicMgr::fetchUserCenterMsg(std::int32_t index) {
  if (index >= userCenterAmount) return;
  protocol<TirqSDKMainId002ProtocolMgr>().reqSID007UserCenterMsgByIndex(
      index, static_cast<std::int32_t>(curLoginType),
      [this, index](bool suc, const std::optional<TirqSDKReturn_UserCenterMsg>& record) {
        if (!suc || !record || !record->msg || record->msg->empty()) return;
        if (!userCenterList) userCenterList.emplace();
        userCenterList->push_back(*record->msg);
        // The native side names the next entry; a walk that would not move forward ends here.
        if (static_cast<std::int32_t>(userCenterList->size()) >= userCenterAmount || record->index <= index) return;
        fetchUserCenterMsg(record->index);
      });
}

void TirqSDKLogicMgr::Login(TirqSDKEnumLoginPlatformType loginType, LoginCallback callback) {
  HOTFIX_VOID(TirqSDKLogicMgr, Login, loginType, callback);
  if (!isEnableSDK()) {
    _TirqSDKErrorLogMgr::LogError("TirqSDKLogicMgr", "Login", "_m_bIsEnableSDK == false, sdklogin return");
    return;
  }
  // The flag is copied and then cleared before the request, so only the first login, or the first
  // one after ResetLogin, goes out as automatic, whatever its outcome.
  const bool isAutoLogin = autoLoginEnable;
  autoLoginEnable = false;
  protocol<TirqSDKMainId011ProtocolMgr>().reqSID001SDKLogin(
      loginType, isAutoLogin, std::string(),
      [this, callback = std::move(callback)](bool suc, const std::optional<TirqSDKReturn_SDKLogin>& record,
                                             const std::string& text) {
        if (suc && record) {
          curLoginType = static_cast<TirqSDKEnumLoginPlatformType>(record->loginType);
          if (callback) callback(true, record, text);
          return;
        }
        // Here the callback is not called at all, so a caller must not count on an answer to each
        // Login.
        if (!suc && text == "logout") {
          Logout();
          return;
        }
        if (callback) callback(false, std::nullopt, text);
      });
}

void TirqSDKLogicMgr::Logout() {
  HOTFIX_VOID(TirqSDKLogicMgr, Logout);
  const float now = engine::Time::time();
  // lastTimeLogout starts at 0, so a logout in the first five seconds of game time is dropped too.
  // After one at 10 s, a call at 15 s is still refused and one at 15.1 s goes through.
  if (now - lastTimeLogout <= kLogoutGuardSeconds) return;
  ITirqSDKLogicHost& host = TirqSDKLogicHost::Instance().Host();
  host.HideVorlaLoginUI();
  // Stamped before the connection is closed, so a Logout triggered by the steps below is stopped
  // by the guard instead of repeating them.
  lastTimeLogout = now;
  LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCESSTOKEN);
  host.CloseGameServerConnection();
  host.LoginMgrLogout();
}

void TirqSDKLogicMgr::ResetLogin(const TirqSDKReturn_ResetLogin&) {
  // Set before Logout and outside its guard, so the next login is automatic even when the logout
  // itself is dropped.
  autoLoginEnable = true;
  Logout();
}

void TirqSDKLogicMgr::ExitGame() {
  HOTFIX_VOID(TirqSDKLogicMgr, ExitGame);
  protocol<TirqSDKMainId001ProtocolMgr>().reqSID010ExitGame(nullptr);
}

void TirqSDKLogicMgr::Run() {
  HOTFIX_VOID(TirqSDKLogicMgr, Run);
  if (isUserSDKExitGameBox && TirqSDKLogicHost::Instance().Host().IsEscapeKeyDown()) ExitGame();
}

}  // namespace TirqSDKFrameWork
