#pragma once
// The detective quests the server offers in its slots (content/tables/detective.txt): each row's
// weight in a slot's draw, the pets it takes, how long they are away, the diamonds that finish it
// at once and its reward. The detective screen is script code; the server reads these rows.
#include <cstdint>
#include <string_view>

#include "config/framework/config_base.h"
#include "config/framework/reward_config_mgr.h"

class DetectiveQuestConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override { return "Id"; }

  uint32_t Id = 0;
  uint32_t Weight = 0;
  uint32_t PetCount = 0;
  uint32_t Seconds = 0;
  uint32_t QuickCost = 0;
  RewardConfigMgr rwdCfgMgr;
};
