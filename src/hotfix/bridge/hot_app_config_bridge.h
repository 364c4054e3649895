#pragma once
// The table loading's view of the hot-loaded application: the script singleton "Hot.HotApp".
// While the application has no instance, everything reads as finished, so start-up never waits
// on scripts that are not there.
#include "config/framework/config_hot_app.h"

class HotAppConfigBridge : public IConfigHotApp {
 public:
  void OnLoadAllConfigFinished() override;
  bool IsModuleFinished() override;
  bool IsCfgLoadFinished() override;
  // The screens' readiness ("IsUILoadFinished").
  bool IsUILoadFinished();

 private:
  static bool ReadFlag(const char* field);
};
