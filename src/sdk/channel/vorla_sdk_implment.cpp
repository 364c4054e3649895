/*
 * Sends the saved account name and password to the backend's login check and hands the answer to
 * the shared verify callback.
 */
#include "sdk/channel/vorla_sdk_implment.h"

#include <nlohmann/json.hpp>

#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/hotfix_hook.h"
#include "sdk/channel/sdk_channel_host.h"
#include "sdk/protocol/tirq_sdk_main_id011_protocol_mgr.h"

namespace PlovFramework {

void VorlaSDKImplment::Login() {
  HOTFIX_VOID(VorlaSDKImplment, Login);
  const std::string account = LocalSave::GetString(LocalSaveDef::LOGIN_ACCOUNT, "");
  // The password comes out of the protected store and goes only to the enciphered backend request.
  const std::string password = LocalSave::GetString(LocalSaveDef::LOGIN_PASSWORD, "");
  // With either one missing the login ends silently: no request, no callback.
  if (account.empty() || password.empty()) return;
  nlohmann::ordered_json extra;
  extra["userName"] = account;
  extra["userPassword"] = password;
  // Token and channel account id stay empty, as the credentials travel in the extra value. The
  // lambda captures nothing, so a late answer does not depend on this object.
  SDKChannelHost::Instance().Host().ReqLoginVerify(
      static_cast<std::int32_t>(TirqSDKFrameWork::TirqSDKEnumLoginPlatformType::Vorla), std::string(), std::string(),
      extra.dump(), [](TirqSDKEnumLoginVerifyCallBackType type, const TirqPHPReturn_SDKLoginVerify& record) {
        onPHPLoginVerifyCallBack(type, &record);
      });
}

}  // namespace PlovFramework
