#pragma once
// The reward columns of a row (experience, stamina, currencies, items, random items, a pet, a pet
// item, a rune, a bike, a gift bag), read during the row's load step and turned into reward items.
// Each row with a reward owns one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/reward_item.h"
#include "core/util/hotfix_hook.h"

class RewardConfigMgr {
 public:
  RewardConfigMgr() = default;

  // Reads the reward columns of a row in its load step; with a prefix every column key is the
  // prefix joined to the column name.
  void Load(const ConfigBase& cfgBase) {
    HOTFIX_VOID(RewardConfigMgr, Load_0, cfgBase);
    Load(cfgBase, std::string_view());
  }
  void Load(const ConfigBase& cfgBase, std::string_view _prefix);

  // A new list: currencies, items, random items, then rune, pet, pet item, bike, gift bag; zero
  // values give nothing.
  std::vector<RewardItem> GetRewardItemList() const;

  uint32_t GetExp = 0;
  uint32_t GetPower = 0;
  uint32_t GetFatigue = 0;
  uint32_t GetGold = 0;
  uint32_t GetDiamond = 0;
  uint32_t LotteryEggPoint = 0;
  uint32_t GetArenaPoint = 0;
  uint32_t GetPvpPoint = 0;
  uint32_t GetCrossPoint = 0;
  uint32_t GetConsortiaPoint = 0;
  uint32_t GetConsortiaSciTechPoint = 0;
  uint32_t GetWarTokenPoint = 0;
  std::optional<std::vector<uint32_t>> ItemId;
  std::optional<std::vector<uint32_t>> ItemNumber;
  std::optional<std::vector<uint32_t>> RandomItemId;
  std::optional<std::vector<uint32_t>> RandomItemNumber;
  uint32_t PetId = 0;
  uint32_t PetItem = 0;
  uint32_t RuneId = 0;
  uint32_t BikeId = 0;
  uint32_t GiftBagId = 0;
};
