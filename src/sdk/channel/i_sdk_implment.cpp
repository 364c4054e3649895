/*
 * Handles the outcome of the backend login check: a failure or a blocked account ends in a message
 * box, and a good check sends the game-server login and starts a timer. The timer reports a
 * missing answer, using loginflag to recognise its own attempt and isCheckMsgNoReturn to see
 * whether the answer is still awaited.
 */
#include "sdk/channel/i_sdk_implment.h"

#include "core/services/co_delegator.h"
#include "engine/core/instance_registry.h"
#include "sdk/channel/sdk_channel_host.h"
#include "sdk/logic/tirq_sdk_logic_mgr.h"

namespace PlovFramework {
namespace {

// The process-wide login state goes back to its start when the run's instances are reset.
bool stateRecorded = false;
bool checkSuccessHandlerAdded = false;

void RecordState() {
  if (stateRecorded) return;
  stateRecorded = true;
  // Clearing stateRecorded as well lets the next check after a reset record this action anew.
  engine::InstanceRegistry::Record([] {
    ISDKImplment::loginflag = 0;
    ISDKImplment::isCheckMsgNoReturn = false;
    checkSuccessHandlerAdded = false;
    stateRecorded = false;
  });
}

void LogoutBySDKLogic() { TirqSDKFrameWork::TirqSDKLogicMgr::Instance().Logout(); }

}  // namespace

void ISDKImplment::onPHPLoginVerifyCallBack(TirqSDKEnumLoginVerifyCallBackType _callbackType,
                                            const TirqPHPReturn_SDKLoginVerify* _retData) {
  RecordState();
  // Every outcome takes a new number, failures included, so a timer left from attempt 1 does
  // nothing once attempt 2 has reached this point.
  const std::int32_t attempt = ++loginflag;
  ISDKChannelHost& host = SDKChannelHost::Instance().Host();
  if (_callbackType == LOGIN_FAIL || _retData == nullptr) {
    host.ShowMessageBoxOk(host.GetMsgByMsgId("WebSdkLoginAccount_Error_Fail"), &LogoutBySDKLogic);
    return;
  }
  if (_callbackType == ACCOUNT_BLOCK) {
    host.ShowMessageBoxOk(host.GetMsgByMsgId("WebSdkLoginAccount_Error_AccountBlock"),
                          [] { SDKChannelHost::Instance().Host().QuitApplication(); });
    return;
  }
  isCheckMsgNoReturn = true;
  host.SDKPHPLoginReq(_retData->token, _retData->extra_params);
  // One shared handler is enough because the flag is static; without this test each login would
  // add another.
  if (!checkSuccessHandlerAdded) {
    checkSuccessHandlerAdded = true;
    SDKChannelHost::Instance().OnLoginCheckSuccessAction.Add([] { isCheckMsgNoReturn = false; });
  }
  CoDelegator::DelaySecondsAction(kLoginCheckWaitSeconds, [attempt] {
    ISDKChannelHost& h = SDKChannelHost::Instance().Host();
    if (!isCheckMsgNoReturn || loginflag != attempt || !h.IsConnectLoginServer()) return;
    h.ShowMessageBoxOk(h.GetMsgByMsgId("GameSocket_0"), [] {
      // Tested again when the box is answered, since the login may have succeeded while it was
      // open.
      if (isCheckMsgNoReturn) LogoutBySDKLogic();
    });
  });
}

}  // namespace PlovFramework
