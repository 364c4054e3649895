#pragma once
// The rune tower: the floors of every tower type, the NPC opponents of each floor (regular or
// alternative) with their talk, the opponents' battle pets, and the condition under which each
// tower opens.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/framework/config_base.h"
#include "config/tables/npc_fight_config.h"
#include "config/tables/own_config_mgr.h"
#include "config/tables/rune_config.h"
#include "core/util/hotfix_hook.h"

class PetConfig;

class RuneTowerConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // Every pet that has a species row may fight in the tower.
  bool IsCanUsePetInfoCode(const PetConfig* _petCfg) const {
    return _petCfg != nullptr;
  }

  uint32_t ID = 0;
  uint32_t Type = 0;
  uint32_t Layer = 0;
  // ePetAttributeType numbers.
  std::vector<uint32_t> RecomAttribute;
  // Below 1 the tower screen works one out from the floor's opponents.
  int32_t RecomCombatPower = 0;
  std::vector<uint32_t> DropItemID;
  std::vector<uint32_t> ItemNumber;
  // An eRuneTypeDef number; the tower's open condition is keyed by it.
  uint32_t RuneType = 0;
  std::vector<uint32_t> RuneStar;
  std::vector<eRuneRarityType> RuneRarity;
};

class RuneTowerNpcConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t TowerType = 0;
  uint32_t TowerLayer = 0;
  std::optional<std::string> NpcName;
  std::optional<std::string> Model;
  std::vector<std::string> FightTalk;
  std::vector<std::string> DefeatedTalk;
  std::vector<std::string> VictoryTalk;
  uint32_t FightEffectId = 0;
  // Any number but 0 puts the NPC in the floor's alternative set.
  bool IsAlternative = false;
};

class RuneTowerNpcPetConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t RuneTowerNpcId = 0;
  NpcPetFightInfoConfig NpcPetFightInfoCfg;
};

class RuneTowerOpenConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(RuneTowerOpenConfig, GetFirstKeyName);
    return "TypeID";
  }

  // A tower's RuneType.
  uint32_t TypeID = 0;
  // 1: a main quest must be finished; 2: a player level must be reached; else always open.
  int32_t OpenLimit = 0;
  // The quest id or the level; 0 or less is no condition.
  int32_t Param1 = 0;
};

CONFIG_OWN_TABLE_EXTERN(RuneTowerConfigMgr, uint32_t, RuneTowerConfig);
class RuneTowerConfigMgr : public OwnConfigMgr<RuneTowerConfigMgr, uint32_t, RuneTowerConfig> {
 public:
  void Init() {
    HOTFIX_VOID(RuneTowerConfigMgr, Init);
    LoadTable("runetower/runetower", "runetower");
  }
  // The floors of a tower type, in table order.
  std::vector<const RuneTowerConfig*> GetRuneTowerCfg(uint32_t _type) const;
};

CONFIG_OWN_TABLE_EXTERN(RuneTowerNpcConfigMgr, uint32_t, RuneTowerNpcConfig);
class RuneTowerNpcConfigMgr : public OwnConfigMgr<RuneTowerNpcConfigMgr, uint32_t, RuneTowerNpcConfig> {
 public:
  void Init() {
    HOTFIX_VOID(RuneTowerNpcConfigMgr, Init);
    LoadTable("runetower/runetowernpc", "runetowernpc");
  }
  // The regular or the alternative opponents of a floor, in table order.
  std::vector<const RuneTowerNpcConfig*> GetRuneTowerNpcCfg(uint32_t _towerType, uint32_t _layer,
                                                            bool _isAlternative) const;
};

CONFIG_OWN_TABLE_EXTERN(RuneTowerNpcPetConfigMgr, uint32_t, RuneTowerNpcPetConfig);
class RuneTowerNpcPetConfigMgr : public OwnConfigMgr<RuneTowerNpcPetConfigMgr, uint32_t, RuneTowerNpcPetConfig> {
 public:
  void Init() {
    HOTFIX_VOID(RuneTowerNpcPetConfigMgr, Init);
    LoadTable("runetower/runetowernpcpet", "runetowernpcpet");
  }
  // The battle pets of an opponent, in table order.
  std::vector<const RuneTowerNpcPetConfig*> GetRuneTowerNpcPet(uint32_t _runeTowerNpcCfgId) const;
};

CONFIG_OWN_TABLE_EXTERN(RuneTowerOpenConfigMgr, uint32_t, RuneTowerOpenConfig);
class RuneTowerOpenConfigMgr : public OwnConfigMgr<RuneTowerOpenConfigMgr, uint32_t, RuneTowerOpenConfig> {
 public:
  void Init() {
    HOTFIX_VOID(RuneTowerOpenConfigMgr, Init);
    LoadTable("runetower/runetoweropen", "runetoweropen");
  }
};
