#pragma once
// Quests, their targets and their rewards. A quest row takes its target and reward rows while it
// loads, so the target and reward tables load first; the NPC table links the giving and receiving
// NPCs into the quest rows later still.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"
#include "config/framework/reward_item.h"
#include "config/tables/lottery_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"

class NpcConfig;
class QuestConfig;

enum class eQuestType : int32_t {
  eQT_None = 0,
  eQT_MainLine = 1,
  eQT_Branch = 2,
};

template <>
struct EnumNames<eQuestType> {
  using E = eQuestType;
  static constexpr EnumEntry<E> entries[] = {
      {"eQT_None", E::eQT_None}, {"eQT_MainLine", E::eQT_MainLine}, {"eQT_Branch", E::eQT_Branch}};
};

enum class eQuestTargetType : int32_t {
  eQTT_None = 0,
  eQTT_PlayerLv = 1,
  eQTT_PetLv = 2,
  eQTT_TalkWithNpc = 100,
  eQTT_FightWithNpc = 101,
  eQTT_NpcLookPet = 102,
  eQTT_GiveNpcItem = 103,
  eQTT_NpcLookRune = 104,
  eQTT_GiveNpcRune = 105,
  eQTT_GiveNpcEgg = 106,
  eQTT_NoForceNpc = 107,
  eQTT_UseItem = 200,
  eQTT_KillPet = 300,
  eQTT_KillPetLv = 301,
  eQTT_KillOrCatch = 302,
  eQTT_FightPet = 303,
  eQTT_GiveNpcPet = 310,
  eQTT_GiveNpcPetLv = 311,
  eQTT_GiveNpcPetSex = 312,
  eQTT_CatchPet = 320,
  eQTT_CatchPetLv = 321,
  eQTT_CatchNewPet = 322,
  eQTT_SwitchPetWithNpc = 330,
  eQTT_ConsortiaCatchPet = 340,
  eQTT_ConsortiaSubmitItem = 350,
  eQTT_CompleteGym = 401,
  eQTT_JoinArena = 402,
  eQTT_EnterEvolvedStoneZone = 403,
  eQTT_EnterGoldZone = 404,
  eQTT_JoinPvpLeague = 405,
  eQTT_SelectInitPet = 500,
  eQTT_ShareGame = 501,
  eQTT_OpenUI = 502,
  eQTT_CompleteRep = 10000,
};

template <>
struct EnumNames<eQuestTargetType> {
  using E = eQuestTargetType;
  static constexpr EnumEntry<E> entries[] = {
      {"eQTT_None", E::eQTT_None},
      {"eQTT_PlayerLv", E::eQTT_PlayerLv},
      {"eQTT_PetLv", E::eQTT_PetLv},
      {"eQTT_TalkWithNpc", E::eQTT_TalkWithNpc},
      {"eQTT_FightWithNpc", E::eQTT_FightWithNpc},
      {"eQTT_NpcLookPet", E::eQTT_NpcLookPet},
      {"eQTT_GiveNpcItem", E::eQTT_GiveNpcItem},
      {"eQTT_NpcLookRune", E::eQTT_NpcLookRune},
      {"eQTT_GiveNpcRune", E::eQTT_GiveNpcRune},
      {"eQTT_GiveNpcEgg", E::eQTT_GiveNpcEgg},
      {"eQTT_NoForceNpc", E::eQTT_NoForceNpc},
      {"eQTT_UseItem", E::eQTT_UseItem},
      {"eQTT_KillPet", E::eQTT_KillPet},
      {"eQTT_KillPetLv", E::eQTT_KillPetLv},
      {"eQTT_KillOrCatch", E::eQTT_KillOrCatch},
      {"eQTT_FightPet", E::eQTT_FightPet},
      {"eQTT_GiveNpcPet", E::eQTT_GiveNpcPet},
      {"eQTT_GiveNpcPetLv", E::eQTT_GiveNpcPetLv},
      {"eQTT_GiveNpcPetSex", E::eQTT_GiveNpcPetSex},
      {"eQTT_CatchPet", E::eQTT_CatchPet},
      {"eQTT_CatchPetLv", E::eQTT_CatchPetLv},
      {"eQTT_CatchNewPet", E::eQTT_CatchNewPet},
      {"eQTT_SwitchPetWithNpc", E::eQTT_SwitchPetWithNpc},
      {"eQTT_ConsortiaCatchPet", E::eQTT_ConsortiaCatchPet},
      {"eQTT_ConsortiaSubmitItem", E::eQTT_ConsortiaSubmitItem},
      {"eQTT_CompleteGym", E::eQTT_CompleteGym},
      {"eQTT_JoinArena", E::eQTT_JoinArena},
      {"eQTT_EnterEvolvedStoneZone", E::eQTT_EnterEvolvedStoneZone},
      {"eQTT_EnterGoldZone", E::eQTT_EnterGoldZone},
      {"eQTT_JoinPvpLeague", E::eQTT_JoinPvpLeague},
      {"eQTT_SelectInitPet", E::eQTT_SelectInitPet},
      {"eQTT_ShareGame", E::eQTT_ShareGame},
      {"eQTT_OpenUI", E::eQTT_OpenUI},
      {"eQTT_CompleteRep", E::eQTT_CompleteRep},
  };
};

class QuestTargetConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // The quest that lists the target (the one loaded last), or null.
  std::shared_ptr<const QuestConfig> GetQuestCfg() const {
    HOTFIX_RET(QuestTargetConfig, GetQuestCfg);
    return QuestCfg.lock();
  }

  uint32_t ID = 0;
  eQuestTargetType TargetType = eQuestTargetType::eQTT_None;
  int32_t TargetSceneId = 0;
  engine::Vector3 TargetPos;
  uint32_t TargetCount = 0;
  uint32_t Param1 = 0;
  uint32_t Param2 = 0;
  uint32_t Param3 = 0;
  int32_t FightMovieId = 0;
  int32_t CompleteMovieId = 0;
  uint32_t ConsortiaGetRwdCnt = 0;
  // Weak: the quest holds its targets, so a strong link back would keep both alive for ever.
  std::weak_ptr<const QuestConfig> QuestCfg;
};

class QuestRewardConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // Experience, diamonds, gold, items, pets, pet items, egg, rune, then the partner item and pet
  // of the player's first pet; throws ConfigError when an item count is missing.
  std::vector<RewardItem> GetRewardItemList() const;

  uint32_t ID = 0;
  uint32_t Exp = 0;
  uint32_t Gold = 0;
  uint32_t Diamond = 0;
  uint32_t RuneId = 0;
  std::vector<uint32_t> PetId;
  std::vector<uint32_t> PetItemId;
  uint32_t PetEgg = 0;
  uint32_t QuestHonor = 0;
  std::vector<uint32_t> ItemId;
  std::vector<uint32_t> ItemNumber;
  MirasoItemConfig mirasoItemCfg;
  MirasoPetConfig mirasoPetCfg;
};

class QuestConfig : public ConfigBase, public std::enable_shared_from_this<QuestConfig> {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  eQuestType QuestType = eQuestType::eQT_None;
  std::vector<std::shared_ptr<const QuestTargetConfig>> QuestTarget;
  std::shared_ptr<const QuestRewardConfig> QuestReward;
  int32_t AcceptMovieId = 0;
  int32_t CompleteMovieId = 0;
  std::optional<std::string> Title = std::string();
  std::optional<std::string> AvailableContent = std::string();
  std::optional<std::string> Content = std::string();
  bool IsFly = false;
  // Set by the NPC table while it loads; null when no NPC lists the quest.
  std::shared_ptr<const NpcConfig> GiverNpcCfg;
  std::shared_ptr<const NpcConfig> ResponseNpcCfg;
};

using QuestTargetConfigMgr = ConfigMgrTemplate<uint32_t, QuestTargetConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, QuestTargetConfig);
using QuestRewardConfigMgr = ConfigMgrTemplate<uint32_t, QuestRewardConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, QuestRewardConfig);
using QuestConfigMgr = ConfigMgrTemplate<uint32_t, QuestConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, QuestConfig);
