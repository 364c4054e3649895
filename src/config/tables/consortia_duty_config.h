#pragma once
// The guild's offices and what each may do. The guild script shows the actions an office allows
// and the local server refuses the rest, both from this one table.
#include <cstdint>
#include <optional>
#include <string>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"

class ConsortiaDutyConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // 1 chairman, 2 vice-chairman, 3 elder, 4 member: a lower number is a higher office.
  uint32_t ID = 0;
  std::optional<std::string> Name;
  bool Accept = false;
  bool Invite = false;
  bool Dismiss = false;
  bool Grant = false;
  bool Settings = false;
  bool Dissolve = false;
  // Raises the guild's science levels from its funds.
  bool SciTech = false;
};

// Not in the start-up list: the guild loads it when first asked.
using ConsortiaDutyConfigMgr = ConfigMgrTemplate<uint32_t, ConsortiaDutyConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ConsortiaDutyConfig);

class ConsortiaDutyTool {
 public:
  static constexpr const char* FILE_NAME = "ConsortiaDuty";
  static constexpr uint32_t kChairman = 1;
  static constexpr uint32_t kViceChairman = 2;
  static constexpr uint32_t kMember = 4;
};
