#pragma once
// The fixed, ordered lists of table loads run at start-up, and the flags and counter that tell how
// far loading has come.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_hot_app.h"
#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"

// Loads one table. The name labels the table in logs.
struct ConfigLoadAction {
  std::string tableName;
  std::function<void()> load;
};

class ConfigInitMgr : public Singleton<ConfigInitMgr> {
 public:
  void Init();
  // Append the actions of their list (built once per loading run).
  void initPreLoad();
  void initBackThread();

  const std::vector<ConfigLoadAction>& GetPreLoadCfgActionList() const { return preLoadCfgActionList; }
  const std::vector<ConfigLoadAction>& GetBackThreadCfgActionList() const { return backThreadCfgActionList; }

  void SetPreLoadLoadedFinished() {
    HOTFIX_VOID(ConfigInitMgr, SetPreLoadLoadedFinished);
    isPreLoadFinished = true;
  }
  void SetBackThreadLoadedFinished() {
    HOTFIX_VOID(ConfigInitMgr, SetBackThreadLoadedFinished);
    isBackThreadFinished = true;
  }
  bool IsPreLoadLoadedFinished() const {
    HOTFIX_RET(ConfigInitMgr, IsPreLoadLoadedFinished);
    return isPreLoadFinished;
  }
  // The back-load list has run and the hot-loaded application has loaded its own tables.
  bool IsBackThreadLoadedFinished() const;

  uint32_t AddBackThreadLoadNumber() {
    HOTFIX_RET(ConfigInitMgr, AddBackThreadLoadNumber);
    return ++backThreadLoadNumber;
  }
  uint32_t GetLoadedBackThreadCfgNumber() const {
    HOTFIX_RET(ConfigInitMgr, GetLoadedBackThreadCfgNumber);
    return backThreadLoadNumber;
  }

  // The deferred second load of the rune table, done the first time only.
  void LoadMostCostTimeCfg();
  bool IsLoadMostCostTimeCfg() const {
    HOTFIX_RET(ConfigInitMgr, IsLoadMostCostTimeCfg);
    return isLoadMostCostTimeCfg;
  }

  // The hot-loaded application the loading reports to; answers "finished" until one is set.
  void SetHotApp(std::shared_ptr<IConfigHotApp> hotApp) {
    HOTFIX_VOID(ConfigInitMgr, SetHotApp, hotApp);
    hotApp_ = std::move(hotApp);
  }
  IConfigHotApp& GetHotApp() const { return *GetHotAppShared(); }
  std::shared_ptr<IConfigHotApp> GetHotAppShared() const;

 private:
  std::vector<ConfigLoadAction> preLoadCfgActionList;
  std::vector<ConfigLoadAction> backThreadCfgActionList;
  bool isPreLoadFinished = false;
  bool isBackThreadFinished = false;
  uint32_t backThreadLoadNumber = 0;
  bool isLoadMostCostTimeCfg = false;
  mutable std::shared_ptr<IConfigHotApp> hotApp_;
};
