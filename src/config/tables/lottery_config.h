#pragma once
// Lottery egg categories and line rewards, and the partner reward parts that rows own: one item
// or pet for each of the three first pets a new player can choose.
#include <cstdint>
#include <optional>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/reward_config_mgr.h"
#include "config/framework/reward_item.h"

class LotteryEggCategoryConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  int32_t ID = 0;
  uint32_t LotteryEggType = 0;
  std::vector<uint32_t> Category;
  // Relative weight of each category, position by position.
  std::vector<uint32_t> CategoryWeight;
};

class LotteryLineRewardConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t Weight = 0;
  RewardConfigMgr rwdCfgMgr;
};

using LotteryEggCategoryConfigMgr = ConfigMgrTemplate<int32_t, LotteryEggCategoryConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(int32_t, LotteryEggCategoryConfig);
using LotteryLineRewardConfigMgr = ConfigMgrTemplate<uint32_t, LotteryLineRewardConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, LotteryLineRewardConfig);

struct MirasoItemInfo {
  uint32_t ItemId = 0;
  uint32_t ItemNumber = 0;
};

// Position of a first pet in the partner lists: its place among the starters, none for any other pet.
std::optional<std::size_t> MirasoFirstPetIndex(uint32_t firstPetCfgId);

// The partner item per first pet, from the owning row's "MirasoItem" cell ("id,count;id,count;...").
class MirasoItemConfig {
 public:
  void Load(const ConfigBase* cfgBase);
  std::optional<RewardItem> GetRewardItem(uint32_t firstPetCfgId) const;

  std::vector<MirasoItemInfo> mirasoItemInfoList;
};

// The partner pet per first pet, from the owning row's "MirasoPet" cell.
class MirasoPetConfig {
 public:
  void Load(const ConfigBase* cfgBase);
  std::optional<RewardItem> GetRewardItem(uint32_t firstPetCfgId) const;

  std::vector<uint32_t> petIdList;
};
