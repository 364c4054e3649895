#pragma once
// The game module that loads the tables at start-up: the preload list one table per frame with
// progress, the hand-over to the hot-loaded application, then the back-load list one per frame
// while the hot-loaded modules finish.
#include <cstdint>

#include "config/framework/config_init_mgr.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/routine/routine.h"

class ConfigMgr : public Singleton<ConfigMgr>, public IGameModule {
 public:
  void Init() override {
    HOTFIX_VOID(ConfigMgr, Init);
  }
  void Release() override {
    HOTFIX_VOID(ConfigMgr, Release);
  }
  void Run() override {
    HOTFIX_VOID(ConfigMgr, Run);
  }

  // The bundle manager's "new bundles in use" notification; nothing to do here. The asset layer,
  // which sits above the tables, subscribes it.
  void OnNewABUpdateAction() {
    HOTFIX_VOID(ConfigMgr, OnNewABUpdateAction);
  }

  // The main loading routine; the game process starts it once when the bundles are ready.
  engine::Routine LoadingConfig();
  engine::Routine startLoadBackThreadLoadConfig();
  engine::Routine hotAppLoadFinishedHandle();

  // After each preload table: tables loaded so far, size of the preload list.
  Event<int32_t, int32_t> OnLoadConfigAction;
  // Once, when the preload list is done and the hot-loaded modules are finished.
  Event<> OnLoadAllConfigFinishedAction;

  // Runs one load action. A table whose data is bad keeps the rows read before the bad line; the
  // error is logged and loading goes on with the next table.
  static void RunLoadAction(const ConfigLoadAction& action);
};
