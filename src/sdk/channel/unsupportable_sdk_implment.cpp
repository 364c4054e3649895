/*
 * Answers each channel request with the same log warning and nothing else. InitSDK and Pay drop
 * the actions handed to them, so a start-up waiting on this channel hears neither finish nor
 * failure, and SDKMgr, told of no failure, passes no second InitSDK on.
 */
#include "sdk/channel/unsupportable_sdk_implment.h"
#include "core/util/hotfix_hook.h"

#include "engine/log/log.h"

namespace PlovFramework {
namespace {

void Warn() { ELOG_WARN("this platform was not support sdk implment"); }

}  // namespace

void UnsupportableSDKImplment::InitSDK(Action, Action) { Warn(); }
void UnsupportableSDKImplment::Login() {
  HOTFIX_VOID(UnsupportableSDKImplment, Login);
  Warn();
}
void UnsupportableSDKImplment::Logout() {
  HOTFIX_VOID(UnsupportableSDKImplment, Logout);
  Warn();
}
void UnsupportableSDKImplment::Pay(std::uint32_t, PayCallback) { Warn(); }
void UnsupportableSDKImplment::SetSuspensionViewEnabled(bool) { Warn(); }
void UnsupportableSDKImplment::SubmitRoleData(TirqSDKEnumADGameEventType, const std::string&, const std::string&,
                                              const std::string&, const std::string&) {
  Warn();
}
void UnsupportableSDKImplment::Callback(const std::string&) { Warn(); }

}  // namespace PlovFramework
