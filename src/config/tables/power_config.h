#pragma once
// Stamina: power and fatigue windows of the server day, and the diamond price of each power purchase.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"

class PowerConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t StartTime = 0;
  uint32_t EndTime = 0;
  uint32_t PowerNumber = 0;
  uint32_t CostDiamond = 0;
};

class FatigueConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t StartTime = 0;
  uint32_t EndTime = 0;
  uint32_t FatigueNumber = 0;
  uint32_t CostDiamond = 0;
};

class PowerBuyConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // The highest purchase count of the rows loaded, and the last row that reached it.
  static inline uint32_t MAX_TIME = 0;
  static inline uint32_t MAX_TIME_ID = 0;

  uint32_t ID = 0;
  uint32_t Time = 0;
  uint32_t CostDiamond = 0;
  uint32_t GetPower = 0;

 private:
  static void RecordReset();
};

using PowerConfigMgr = ConfigMgrTemplate<uint32_t, PowerConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PowerConfig);
using FatigueConfigMgr = ConfigMgrTemplate<uint32_t, FatigueConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, FatigueConfig);
using PowerBuyConfigMgr = ConfigMgrTemplate<uint32_t, PowerBuyConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PowerBuyConfig);

class PowerConfigTool {
 public:
  using PowerList = std::vector<std::shared_ptr<const PowerConfig>>;
  // The power windows by ascending id; one list shared by every caller until the table reloads.
  static const PowerList& GetSortedCfgs();
};

class PowerBuyConfigTool {
 public:
  // The price of the n-th purchase; past the tabled counts, the last row of the highest count.
  static const PowerBuyConfig* GetPowerConfigByTime(uint32_t _time);
};
