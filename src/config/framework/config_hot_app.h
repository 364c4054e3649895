#pragma once
#include "core/util/hotfix_hook.h"
// What the table loading needs of the hot-loaded application: the hand-over call after the preload
// tables and its two readiness fields. The hot-fix bridge implements it over the script object.
class IConfigHotApp {
 public:
  virtual ~IConfigHotApp() = default;
  virtual void OnLoadAllConfigFinished() = 0;
  virtual bool IsModuleFinished() = 0;
  virtual bool IsCfgLoadFinished() = 0;
};

// Stands in while no hot-loaded application is present: everything is finished at once.
class FinishedConfigHotApp : public IConfigHotApp {
 public:
  void OnLoadAllConfigFinished() override {
    HOTFIX_VOID(FinishedConfigHotApp, OnLoadAllConfigFinished);
  }
  bool IsModuleFinished() override {
    HOTFIX_RET(FinishedConfigHotApp, IsModuleFinished);
    return true;
  }
  bool IsCfgLoadFinished() override {
    HOTFIX_RET(FinishedConfigHotApp, IsCfgLoadFinished);
    return true;
  }
};
