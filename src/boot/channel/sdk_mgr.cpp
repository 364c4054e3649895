/*
 * Creates one engine object that outlives scene loads and passes package queries to the Android
 * facade.
 */
#include "boot/channel/sdk_mgr.h"
#include "core/util/hotfix_hook.h"

#include "core/loop/game_tool.h"
#include "sdk/framework/android_facade.h"

void SdkMgr::Init() {
  HOTFIX_VOID(SdkMgr, Init);
  // A repeated call finds the object and creates no second one.
  if (accessObject.Get() != nullptr) return;
  engine::GameObject* go = engine::GameObject::Create("SdkMgr");
  GameTool::DontDestroyChildOnLoad(go);
  accessObject = go;
}

bool SdkMgr::IsAndroidInstalledPackageName(const std::string& packageName) const {
  HOTFIX_RET(SdkMgr, IsAndroidInstalledPackageName, packageName);
  return AndroidFacade::GetAndroidJaveObject().IsInstallApk(packageName) == 1;
}
