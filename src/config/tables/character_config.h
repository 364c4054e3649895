#pragma once
// Player levels, pet experience curves, player titles and the attribute matchup chart.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "core/util/hotfix_hook.h"

class CharacterConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(CharacterConfig, GetFirstKeyName);
    return "Lv";
  }

  // The highest player level of the rows loaded.
  static inline uint32_t MAX_LV = 0;

  uint32_t Lv = 0;
  uint32_t Exp = 0;
  uint32_t MaxPower = 0;
  uint32_t AddPower = 0;
  uint32_t PowerRestoreInterval = 0;
  uint32_t PowerTopLimit = 0;
  uint32_t MaxFatigue = 0;
  uint32_t AddFatigue = 0;
  uint32_t FatigueRestoreInterval = 0;
  // The highest level a pet may reach at this player level.
  uint32_t SpriteMaxLv = 0;

 private:
  static void RaiseMaxLv(uint32_t lv);
};

class LevelConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(LevelConfig, GetFirstKeyName);
    return "MonsterType";
  }

  uint32_t MonsterType = 0;
  // Position n: the experience a pet of level n needs for the next level.
  std::vector<uint32_t> Exp;
};

class PlayerTitleConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(PlayerTitleConfig, GetFirstKeyName);
    return "TitleType";
  }

  uint32_t TitleType = 0;
  std::optional<std::string> TitleName;
};

class AttributeConfig : public ConfigBase {
 public:
  // Defending types 1..18, one column each named by the number.
  static constexpr uint32_t kAttributeCount = 18;

  void LoadByLine(const ConfigLine& _value) override;

  // The factor against one defending type; none outside 1..18.
  std::optional<float> GetFactor(uint32_t _defendType) const;

  // Attacking type (an ePetAttributeType number).
  uint32_t ID = 0;
  // Damage factor by defending type number, keys 1..18 ascending.
  std::map<uint32_t, float> Value;
};

using CharacterConfigMgr = ConfigMgrTemplate<uint32_t, CharacterConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, CharacterConfig);
using LevelConfigMgr = ConfigMgrTemplate<uint32_t, LevelConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, LevelConfig);
using PlayerTitleConfigMgr = ConfigMgrTemplate<uint32_t, PlayerTitleConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PlayerTitleConfig);
using AttributeConfigMgr = ConfigMgrTemplate<uint32_t, AttributeConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, AttributeConfig);
