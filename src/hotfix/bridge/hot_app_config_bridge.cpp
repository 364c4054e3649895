/*
 * Passes the configuration-finished notice and the readiness questions on to the script singleton.
 * The instance is looked up again on each call and nothing is cached, so the answers follow the
 * script fields as soon as the application has an instance.
 */
#include "hotfix/bridge/hot_app_config_bridge.h"

#include "core/util/hotfix_hook.h"
#include "hotfix/model/il_object_model.h"

void HotAppConfigBridge::OnLoadAllConfigFinished() {
  HOTFIX_VOID(HotAppConfigBridge, OnLoadAllConfigFinished);
  if (ILObjectModel* app = ILObjectModel::GetSingleInstance("HotApp", true)) app->Invoke("OnLoadAllConfigFinished");
}

bool HotAppConfigBridge::ReadFlag(const char* field) {
  ILObjectModel* app = ILObjectModel::GetSingleInstance("HotApp", true);
  // The null test comes first, so the field is read only from an existing instance.
  return app == nullptr || app->GetFieldValue<bool>(field);
}

bool HotAppConfigBridge::IsModuleFinished() {
  HOTFIX_RET(HotAppConfigBridge, IsModuleFinished);
  return ReadFlag("IsModuleFinished");
}

bool HotAppConfigBridge::IsCfgLoadFinished() {
  HOTFIX_RET(HotAppConfigBridge, IsCfgLoadFinished);
  return ReadFlag("IsCfgLoadFinished");
}

bool HotAppConfigBridge::IsUILoadFinished() {
  HOTFIX_RET(HotAppConfigBridge, IsUILoadFinished);
  return ReadFlag("IsUILoadFinished");
}
