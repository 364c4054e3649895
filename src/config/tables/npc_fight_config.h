#pragma once
// NPC battles and battle pets: one fight row per NPC and difficulty, one pet row per battle pet of
// an NPC and difficulty. The battle-pet column groups also serve the other tables that list
// battle pets (they create the group with their rows and call its Load from their own load step).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/reward_item.h"
#include "config/tables/own_config_mgr.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"

// The configuration id of the player's first pet, which some table values are relative to. The
// module that keeps it sits above the tables, so it installs its query here; 0 until it does.
class FirstPetCfgIdQuery : public Singleton<FirstPetCfgIdQuery> {
 public:
  void Set(std::function<uint32_t()> _query) {
    HOTFIX_VOID(FirstPetCfgIdQuery, Set, _query);
    query = std::move(_query);
  }
  uint32_t Get() const {
    HOTFIX_RET(FirstPetCfgIdQuery, Get);
    return query ? query() : 0u;
  }

 private:
  std::function<uint32_t()> query;
};

// The species a battle pet's id names for a player whose first pet is `firstPetCfgId`: below 10000
// the id itself, from 10000 up relative to the first pet's line of three (a starter 101, 104 or 107
// read as 1, 4 or 7). The client and the local server read the ids by this one rule.
uint32_t RelativeNpcPetId(uint32_t firstPetCfgId, uint32_t petId);

enum class eNpcFightDifficultyType : uint32_t {
  eNFDT_Normal = 1,
  eNFDT_Hard = 2,
  eNFDT_Hell = 3,
};

struct NpcFightSweepRwdCfg {
  uint32_t itemId = 0;
  uint32_t odds = 0;
  uint32_t mustNumber = 0;
};

// The sweep rewards of a fight row, read from one column of it.
class NpcFightSweepRewardCfgMgr {
 public:
  void Load(const ConfigBase& _cfgBase, std::string_view _columnName);

  std::vector<NpcFightSweepRwdCfg> sweepRwdInfoPtrList;
};

class NpcFightConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // One item reward per distinct item of the sweep rewards, in entry order.
  std::vector<RewardItem> GetSweepRwdItemList() const;

  uint32_t ID = 0;
  uint32_t NpcId = 0;
  uint32_t FinishQuestCanFight = 0;
  uint32_t FinishQuestTargetCanFight = 0;
  uint32_t Difficulty = 0;
  uint32_t CostPower = 0;
  uint32_t GetExp = 0;
  uint32_t GetGold = 0;
  // No column fills these three.
  std::vector<uint32_t> ItemId;
  std::vector<uint32_t> ItemNumber;
  int32_t DailyFightCnt = 0;
  std::optional<std::string> NpcHeadImage;
  NpcFightSweepRewardCfgMgr SweepReward;
  std::vector<uint32_t> BuyFightCntCostDiamond;
  uint32_t RoundNumber = 0;
  int32_t ShowOrder = 0;
  // Pets each side has on the field (eFightMonsterNumberType); an empty cell is one.
  uint32_t PetNumberType = 1;
};

// Flat stat increases of a battle pet; each column is optional.
class NpcPetAddValueConfig {
 public:
  void Load(const ConfigBase& _cfgBase);

  uint32_t IncreaseHP = 0;
  uint32_t IncreaseAtk = 0;
  uint32_t IncreaseDef = 0;
  uint32_t IncreaseSpAtk = 0;
  uint32_t IncreaseSpDef = 0;
  uint32_t IncreaseSpd = 0;
};

// A battle pet's fight data. Every column is optional, but a present number column must hold a
// number; a missing list column gives no list, a present empty one an empty list.
class NpcPetFightInfoConfig {
 public:
  void Load(const ConfigBase& _cfgBase);

  // The species to show and fight: ids from 10000 up are relative to the player's first pet
  // (RelativeNpcPetId).
  uint32_t GetPetId() const;

  uint32_t Level = 0;
  int32_t SexType = 0;
  uint32_t Star = 0;
  uint32_t Degree = 0;
  uint32_t Train = 0;
  uint32_t Intimacy = 0;
  std::optional<std::vector<int32_t>> Ability;
  std::optional<std::vector<int32_t>> SkillId;
  int32_t CarryItemId = 0;
  NpcPetAddValueConfig PetAddValueCfg;
  uint32_t petId = 0;
};

class NpcPetConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t NpcId = 0;
  uint32_t Difficulty = 0;
  NpcPetFightInfoConfig NpcPetFightInfoCfg;
};

// An NPC's fights by difficulty; the NPC row fills it.
class NpcFightConfigDict {
 public:
  const NpcFightConfig* GetConfig(eNpcFightDifficultyType key) const {
    HOTFIX_RET(NpcFightConfigDict, GetConfig, key);
    const auto* row = config.Find(key);
    return row == nullptr ? nullptr : row->get();
  }
  SlotDictionary<eNpcFightDifficultyType, std::shared_ptr<const NpcFightConfig>> config;
};

// The battle pets of one NPC at one difficulty, by pet row id; the NPC row fills it.
class NpcPetConfigDict {
 public:
  const NpcPetConfig* GetConfig(uint32_t key) const {
    HOTFIX_RET(NpcPetConfigDict, GetConfig, key);
    const auto* row = config.Find(key);
    return row == nullptr ? nullptr : row->get();
  }
  SlotDictionary<uint32_t, std::shared_ptr<const NpcPetConfig>> config;
};

CONFIG_OWN_TABLE_EXTERN(NpcFightConfigMgr, uint32_t, NpcFightConfig);
class NpcFightConfigMgr : public OwnConfigMgr<NpcFightConfigMgr, uint32_t, NpcFightConfig> {
 public:
  void Init() {
    HOTFIX_VOID(NpcFightConfigMgr, Init);
    LoadTable("scene/npcfight", "npcfight");
  }
};

CONFIG_OWN_TABLE_EXTERN(NpcPetConfigMgr, uint32_t, NpcPetConfig);
class NpcPetConfigMgr : public OwnConfigMgr<NpcPetConfigMgr, uint32_t, NpcPetConfig> {
 public:
  void Init() {
    HOTFIX_VOID(NpcPetConfigMgr, Init);
    LoadTable("scene/npcpet", "npcpet");
  }
};
