/*
 * Runs the table lists as routines, one table per frame: the preload list first, then the back
 * list, which is started but not awaited. The finished action waits for the hot application's
 * modules, not for the back list.
 */
#include "config/framework/config_mgr.h"
#include "core/util/hotfix_hook.h"

#include "config/framework/config_error.h"
#include "core/services/co_delegator.h"
#include "engine/log/log.h"

// A table that fails with ConfigError still counts as done: the callers move on and their progress
// rises. Other exceptions pass through.
void ConfigMgr::RunLoadAction(const ConfigLoadAction& action) {
  HOTFIX_STATIC_VOID(ConfigMgr, RunLoadAction, action);
  try {
    action.load();
  } catch (const ConfigError& e) {
    ELOG_ERROR("table {} stopped loading at a bad row: {}", action.tableName, e.what());
  }
}

engine::Routine ConfigMgr::LoadingConfig() {
  ConfigInitMgr& initMgr = ConfigInitMgr::Instance();
  initMgr.Init();
  const std::vector<ConfigLoadAction>& list = initMgr.GetPreLoadCfgActionList();
  int32_t loaded = 0;
  for (std::size_t index = 0; index < list.size(); ++index) {
    RunLoadAction(list[index]);
    ++loaded;
    if (OnLoadConfigAction.HasSubscribers()) OnLoadConfigAction.Invoke(loaded, static_cast<int32_t>(list.size()));
    co_await engine::NextFrame();
  }
  initMgr.SetPreLoadLoadedFinished();
  CoDelegator::Coroutine(startLoadBackThreadLoadConfig());
  // Without a subscriber at this moment, the hot application is not called either.
  if (OnLoadAllConfigFinishedAction.HasSubscribers()) {
    initMgr.GetHotApp().OnLoadAllConfigFinished();
    CoDelegator::Coroutine(hotAppLoadFinishedHandle());
  }
}

engine::Routine ConfigMgr::startLoadBackThreadLoadConfig() {
  ConfigInitMgr& initMgr = ConfigInitMgr::Instance();
  const std::vector<ConfigLoadAction>& list = initMgr.GetBackThreadCfgActionList();
  for (std::size_t index = 0; index < list.size(); ++index) {
    RunLoadAction(list[index]);
    initMgr.AddBackThreadLoadNumber();
    co_await engine::NextFrame();
  }
  initMgr.SetBackThreadLoadedFinished();
}

engine::Routine ConfigMgr::hotAppLoadFinishedHandle() {
  // Holding the pointer keeps the polled application alive if SetHotApp replaces it between
  // frames.
  const std::shared_ptr<IConfigHotApp> hotApp = ConfigInitMgr::Instance().GetHotAppShared();
  while (!hotApp->IsModuleFinished()) co_await engine::NextFrame();
  OnLoadAllConfigFinishedAction.Invoke();
}
