/*
 * Each call prefers the slot and falls back to the client's own service, so callers need not know
 * which one is in place.
 */
#include "login/ui/login_screen_hooks.h"
#include "core/util/hotfix_hook.h"

#include "assets/update/asset_bundle_version_mgr.h"
#include "engine/log/log.h"
#include "sdk/channel/sdk_mgr.h"
#include "sdk/logic/tirq_sdk_logic_mgr.h"

bool LoginScreenHooks::IsEnableSDK() const {
  HOTFIX_RET(LoginScreenHooks, IsEnableSDK);
  return isEnableSDK ? isEnableSDK() : TirqSDKFrameWork::TirqSDKLogicMgr::Instance().isEnableSDK();
}

void LoginScreenHooks::SDKLogin() const {
  HOTFIX_VOID(LoginScreenHooks, SDKLogin);
  if (sdkLogin) {
    sdkLogin();
  } else if (PlovFramework::SDKMgr* mgr = PlovFramework::SDKMgr::Instance()) {
    // Reached only when the slot is empty and a manager exists. With neither, a warning is logged
    // and the caller gets no sign that no login started.
    mgr->Login();
  } else {
    ELOG_WARN("login: no SDK manager to start the platform login");
  }
}

void LoginScreenHooks::CheckRemoteAssets(std::function<void(std::int64_t)> onSize) const {
  // Passes onSize before either branch moves from it.
  HOTFIX_VOID(LoginScreenHooks, CheckRemoteAssets, onSize);
  if (checkRemoteAssets) {
    checkRemoteAssets(std::move(onSize));
  } else {
    AssetBundleVersionMgr::Instance().CheckRemoteAssets(std::move(onSize));
  }
}
