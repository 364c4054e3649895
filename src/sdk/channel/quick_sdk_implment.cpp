/*
 * Connects the game to an SDK that is driven through the SDK logic and protocol managers instead
 * of JSON callbacks. The constructor subscribes to the SDK's notices and the destructor
 * unsubscribes. Login goes to the logic manager, whose result comes back in _onSDKLoginCallBack;
 * from there the login data and account id go to the backend check and on to
 * onPHPLoginVerifyCallBack in the base class. The account id is kept in the local save between
 * these steps.
 */
#include "sdk/channel/quick_sdk_implment.h"
#include "core/util/hotfix_hook.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/log/log.h"
#include "sdk/channel/sdk_channel_host.h"
#include "sdk/framework/tirq_singleton.h"
#include "sdk/logic/tirq_sdk_api_pay_mgr.h"
#include "sdk/logic/tirq_sdk_logic_host.h"
#include "sdk/logic/tirq_sdk_logic_mgr.h"
#include "sdk/protocol/tirq_sdk_main_id004_protocol_mgr.h"

namespace PlovFramework {

using namespace TirqSDKFrameWork;

namespace {

TirqSDKToGameProtocolMgr& toGame() { return _TirqSingleton<TirqSDKToGameProtocolMgr>::instance(); }

std::string TextOf(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

void LogoutBySDKLogic() { TirqSDKLogicMgr::Instance().Logout(); }

}  // namespace

QuickSDKImplment::QuickSDKImplment() {
  TirqSDKToGameProtocolMgr& mgr = toGame();
  // Each handler is added with this object as its owner, which is what lets the destructor remove
  // them by owner. A delegate added here needs its RemoveOwner line there.
  mgr.sdk2GCSID001ADGamePHPDelegate.Add(this, &QuickSDKImplment::_sdkToGamePHPEvent);
  mgr.sdk2GCSID002LogoutDelegate.Add(this, &QuickSDKImplment::_sdkToGameLogout);
  mgr.sdk2GCSID003ResetLoginDelegate.Add(this, &QuickSDKImplment::_sdkToGameResetLogin);
  mgr.sdk2GCSID004ShowOneBtnDelegate.Add(this, &QuickSDKImplment::_sdkToGameShowOneBtnTipBox);
  mgr.sdk2GCSID005ShowTwoBtnDelegate.Add(this, &QuickSDKImplment::_sdkToGameShowTwoBtnTipBox);
  HOTFIX_CTOR(QuickSDKImplment, ctor);
}

QuickSDKImplment::~QuickSDKImplment() {
  // Asked before toGame(), so that an object destroyed late in shutdown does not call for a
  // protocol manager that is already gone.
  if (!_TirqSingleton<TirqSDKToGameProtocolMgr>::hasInstance()) return;
  TirqSDKToGameProtocolMgr& mgr = toGame();
  mgr.sdk2GCSID001ADGamePHPDelegate.RemoveOwner(this);
  mgr.sdk2GCSID002LogoutDelegate.RemoveOwner(this);
  mgr.sdk2GCSID003ResetLoginDelegate.RemoveOwner(this);
  mgr.sdk2GCSID004ShowOneBtnDelegate.RemoveOwner(this);
  mgr.sdk2GCSID005ShowTwoBtnDelegate.RemoveOwner(this);
}

void QuickSDKImplment::InitSDK(Action _onFinish, Action _onFailure) {
  HOTFIX_VOID(QuickSDKImplment, InitSDK, _onFinish, _onFailure);
  // The failure goes on too, so the start-up can offer a retry.
  TirqSDKLogicMgr::Instance().InitSDK(std::move(_onFinish), std::move(_onFailure));
}

void QuickSDKImplment::Login() {
  HOTFIX_VOID(QuickSDKImplment, Login);
  ISDKChannelHost& host = SDKChannelHost::Instance().Host();
  if (!host.IsConnectLoginServer()) {
    host.ShowMessageBoxOk(host.GetMsgByMsgId("GameSocket_0"), &LogoutBySDKLogic);
    return;
  }
  // The callback is a static member and is passed as a plain function pointer, so the result can
  // arrive without this object.
  TirqSDKLogicMgr::Instance().Login(TirqSDKEnumLoginPlatformType::NONE, &QuickSDKImplment::_onSDKLoginCallBack);
}

void QuickSDKImplment::Logout() {
  HOTFIX_VOID(QuickSDKImplment, Logout);
  // No request is sent: the SDK handles its logout itself, and the game hears of it through
  // _sdkToGameLogout.
  ELOG_WARN(" QuickSDK logout is in sdk internal, not including in game inside");
}

void QuickSDKImplment::Pay(std::uint32_t _gameProductId, PayCallback _callback) {
  HOTFIX_VOID(QuickSDKImplment, Pay, _gameProductId, _callback);
  // The callback is handed on to the pay manager, whereas the function-JSON channels leave theirs
  // unused.
  _TirqSingleton<TirqSDKAPIPayMgr>::instance().Buy(_gameProductId, std::move(_callback));
}

void QuickSDKImplment::SubmitRoleData(TirqSDKEnumADGameEventType _eventType, const std::string& _sdkProductId,
                                      const std::string& _rmbMoney, const std::string& _usMoney,
                                      const std::string& _extInfo) {
  HOTFIX_VOID(QuickSDKImplment, SubmitRoleData, _eventType, _sdkProductId, _rmbMoney, _usMoney, _extInfo);
  // The account info is read from the logic host at the moment of the report, so callers do not
  // supply it.
  _TirqSingleton<TirqSDKMainId004ProtocolMgr>::instance().reqSID005ADGameEvent(
      static_cast<std::int32_t>(_eventType), _sdkProductId, _rmbMoney, _usMoney, _extInfo,
      TirqSDKLogicHost::Instance().Host().GetAccountInfo(), nullptr);
}

void QuickSDKImplment::Callback(const std::string&) {
  throw std::runtime_error("QuickSDKImplment:QuickSDK do not recieve any message");
}

void QuickSDKImplment::_onSDKLoginCallBack(bool _isSuc, const std::optional<TirqSDKReturn_SDKLogin>& _ret,
                                           const std::string& _text) {
  HOTFIX_STATIC_VOID(QuickSDKImplment, _onSDKLoginCallBack, _isSuc, _ret, _text);
  // A successful reply carries the login token: it stays out of the log.
  if (!_isSuc) ELOG_INFO("LoginStatus:{}", _text);
  // A reply marked successful but without a record is treated as a failure, because everything
  // below reads from the record.
  if (!_isSuc || !_ret) {
    LogoutBySDKLogic();
    return;
  }
  // Absent login data becomes empty text, which does not parse. Parsing is set not to throw, so
  // that case ends at the object test below.
  const std::string loginData = _ret->sdkLoginData.value_or("");
  const nlohmann::json data = nlohmann::json::parse(loginData, nullptr, false);
  if (!data.is_object()) {
    ELOG_ERROR("QuickSDKImplment: SDK login data is not a JSON object; login dropped");
    return;
  }
  if (const auto it = data.find("uid"); it != data.end()) LocalSave::SetString(LocalSaveDef::SDK_ACCOUNT_ID, TextOf(*it));
  // Read after "uid" and saved under the same key, so it wins when both are present:
  // {"uid":7,"accountid":"a9"} leaves a9 in the save. Swapping the two steps would change which
  // account is used.
  if (const auto it = data.find("accountid"); it != data.end()) {
    LocalSave::SetString(LocalSaveDef::SDK_ACCOUNT_ID, TextOf(*it));
  }
  // Read back from the save and not from the answer, so an answer with neither key goes on with
  // the id saved earlier, or with empty text if there is none.
  const std::string accountId = LocalSave::GetString(LocalSaveDef::SDK_ACCOUNT_ID, "");
  // The platform's account id is the device login's name: a credential, kept out of the log.
  ELOG_INFO("QuickSDKImplment: platform login done, {} account id", accountId.empty() ? "without an" : "with an");
  // loginData is passed on exactly as the SDK gave it, not rebuilt from the parsed object. The
  // lambda captures nothing and calls a static method, so no instance has to outlive the request.
  SDKChannelHost::Instance().Host().ReqLoginVerify(
      _ret->loginType, loginData, accountId, std::string(),
      [](TirqSDKEnumLoginVerifyCallBackType type, const TirqPHPReturn_SDKLoginVerify& record) {
        onPHPLoginVerifyCallBack(type, &record);
      });
}

// This notice takes the same route as a failed login: both end in the SDK logic's logout.
void QuickSDKImplment::_sdkToGameLogout(const TirqSDKReturn_Logout&) { LogoutBySDKLogic(); }

void QuickSDKImplment::_sdkToGameResetLogin(const TirqSDKReturn_ResetLogin& record) {
  HOTFIX_VOID(QuickSDKImplment, _sdkToGameResetLogin, record);
  TirqSDKLogicMgr::Instance().ResetLogin(record);
}

}  // namespace PlovFramework
