#pragma once
// Achievements (each row one stage of an achievement kind) and the boxes opened by achievement
// points; when each game function unlocks and the notices that announce new functions.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/reward_config_mgr.h"
#include "config/framework/reward_item.h"
#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"

enum class eAchievementType : int32_t {
  eAT_Unknown = -1,
  eAT_CatchPet = 1,
  eAT_PetDex = 10,
  eAT_DefeatedNpc = 20,
  eAT_PetExpedition = 21,
  eAT_AttrConquest = 22,
  eAT_Hunting = 23,
  eAT_Forest = 24,
  eAT_RuneTowerLoayer = 25,
  eAT_PetLv = 30,
  eAT_PetDegree = 31,
  eAT_PetStar = 32,
  eAT_PetTrain = 33,
  eAT_PetIntimacy = 34,
  eAT_FightPower = 35,
  eAT_Arena = 40,
  eAT_PvpLeague = 41,
  eAT_CrossLeague = 42,
  eAT_HonorLeague = 43,
  eAT_GymStarter = 300,
  eAT_Cnt = 301,
};

enum class ePetNumberType : int32_t {
  ePNT_None = 0,
  ePNT_PetLv = 1,
  ePNT_PetDegree = 2,
  ePNT_PetStar = 3,
  ePNT_PetTrain = 4,
  ePNT_PetIntimacy = 5,
  ePNT_CNT = 6,
};

enum class eFunctionUnlockType : int32_t {
  eFUT_None = 0,
  eFUT_Level = 1,
  eFUT_FinishQuest = 2,
  eFUT_TalkWithNpc = 3,
  eFUT_EnterScene = 4,
  eFUT_LoginDay = 5,
  eFUT_OnlineTime = 6,
  eFUT_ForceTalk = 7,
};

enum class eFunctionPromptTimeType : int32_t {
  eFPT_None = 0,
  eFPT_Level = 1,
  eFPT_FinishQuest = 2,
};

enum class eFunctionTokenType : int32_t {
  eFTT_None, eFTT_PetUI, eFTT_BagUI, eFTT_PetDex, eFTT_Computer, eFTT_Rune, eFTT_RuneReinforce, eFTT_Friend,
  eFTT_PetReinforce, eFTT_PetEvolution, eFTT_PetSkill, eFTT_PetAttrValue, eFTT_WearItem, eFTT_Store, eFTT_Lottery,
  eFTT_Stylish, eFTT_Hunter, eFTT_ArenaLeague, eFTT_PvpLeague, eFTT_RankList, eFTT_Consortia, eFTT_DailyQuest,
  eFTT_Activity, eFTT_Share, eFTT_FirstCharge, eFTT_Achieve, eFTT_SkillMachine, eFTT_Acclerate, eFTT_AutoFight,
  eFTT_FightSwitchPet, eFTT_InvitePvp, eFTT_Map, eFTT_EvolveTrail, eFTT_FightNpc, eFTT_Boat, eFTT_RuneTower,
  eFTT_Surge, eFTT_Shortcut, eFTT_SkillRecall, eFTT_BikeShop, eFTT_BackJLCenter, eFTT_FriendSwitch,
  eFTT_FriendInteract, eFTT_CrossServPvp, eFTT_LotteryEgg, eFTT_LuckWheel, eFTT_GrowthFund, eFTT_NewerRecruit,
  eFTT_LotteryRuneEgg, eFTT_LotteryCarryItemEgg, eFTT_PetDegree, eFTT_TrainChallenge, eFTT_PerfectCatch,
  eFTT_ItemSynthesis, eFTT_HonorPvp, eFTT_NightPvp, eFTT_Intimacy, eFTT_Forest, eFTT_Train, eFTT_AttrConquest,
  eFTT_Detective, eFTT_PetReset, eFTT_SkillMachineExchange, eFTT_TownPatrol, eFTT_LendaryNear,
  eFTT_ExpeditionAgainst, eFTT_AncientRuins, eFTT_ThingRashly, eFTT_Welfare, eFTT_Strength, eFTT_OnlineTime,
  eFTT_HuntingQuick, eFTT_ConsortiaPvp, eFTT_ConsortiaPve, eFTT_Research_CarryItem, eFTT_Research_AbilityItem,
  eFTT_Team, eFTT_PetIndividualValue, eFTT_PetEffortValue, eFTT_RuneWash, eFTT_RuneAmplify, eFTT_WarToken,
  eFTT_AtyGiftBag, eFTT_Cnt,
};
static_assert(static_cast<int32_t>(eFunctionTokenType::eFTT_Cnt) == 83);

class AchievementConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // Level, degree, star and training count pets; intimacy does not.
  bool IsPetNumberType() const {
    HOTFIX_RET(AchievementConfig, IsPetNumberType);
    return Action >= 30 && Action <= 33;
  }
  ePetNumberType GetPetNumberType() const {
    HOTFIX_RET(AchievementConfig, GetPetNumberType);
    return static_cast<ePetNumberType>(static_cast<int32_t>(Action) - 29);
  }
  // Experience, gold, diamonds, items, achievement points; throws ConfigError when a count is missing.
  std::vector<RewardItem> GetAchieveRwdList() const;

  uint32_t ID = 0;
  std::optional<std::string> Achievement = std::string();
  std::optional<std::string> Describe = std::string();
  std::optional<std::string> Icon = std::string();
  std::optional<std::string> IconAtlas = std::string();
  uint32_t Action = 0;
  uint32_t Progress = 0;
  uint32_t Condition = 0;
  uint32_t AchievePoint = 0;
  uint32_t GetExp = 0;
  uint32_t GoldReward = 0;
  uint32_t DiamondReward = 0;
  std::vector<uint32_t> ItemId;
  std::vector<uint32_t> ItemNumber;
};

class AchievementBoxConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t NeedAchievePoint = 0;
  RewardConfigMgr rwdConfigMgr;
};

class FunctionUnlockConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(FunctionUnlockConfig, GetFirstKeyName);
    return "Function";
  }

  uint32_t Function = 0;
  std::optional<std::string> SystemName;
  uint32_t UnlockCondition = 0;
  uint32_t ConditionNum = 0;
  std::optional<std::string> UnlockReminder;
};

class FunctionNoticeConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t FunctionID = 0;
  std::optional<std::string> AtlasName;
  std::optional<std::string> SpriteName;
  std::optional<std::string> FunctionName;
  std::optional<std::string> UnlockShowWords;
  bool IsPrompt = false;
  uint32_t PromptTime = 0;
  uint32_t PromptParameter = 0;
  uint32_t DelayTime = 0;
  std::optional<std::string> PromptText;
};

using AchievementConfigMgr = ConfigMgrTemplate<uint32_t, AchievementConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, AchievementConfig);
using AchievementBoxConfigMgr = ConfigMgrTemplate<uint32_t, AchievementBoxConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, AchievementBoxConfig);
using FunctionUnlockConfigMgr = ConfigMgrTemplate<uint32_t, FunctionUnlockConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, FunctionUnlockConfig);
using FunctionNoticeConfigMgr = ConfigMgrTemplate<uint32_t, FunctionNoticeConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, FunctionNoticeConfig);

// Whether the player has taken an achievement's reward. The achievement module sits above the
// tables, so it installs its answer here; every reward counts as not taken until it does.
class AchievementRewardQuery : public Singleton<AchievementRewardQuery> {
 public:
  void Set(std::function<bool(uint32_t)> _isGetReward) {
    HOTFIX_VOID(AchievementRewardQuery, Set, _isGetReward);
    isGetReward = std::move(_isGetReward);
  }
  bool IsGetReward(uint32_t _achievementId) const {
    HOTFIX_RET(AchievementRewardQuery, IsGetReward, _achievementId);
    return isGetReward && isGetReward(_achievementId);
  }

 private:
  std::function<bool(uint32_t)> isGetReward;
};

// The achievements of each kind sorted by id, built at first use and again after the table
// reloads.
class AchievementConfigTool : public Singleton<AchievementConfigTool> {
 public:
  using SortedDict = std::unordered_map<eAchievementType, std::vector<std::shared_ptr<const AchievementConfig>>>;

  static void init();
  // The first stage of the kind whose reward is not taken, else the last stage; null for a kind
  // without achievements.
  static const AchievementConfig* GetConfigByProcess(eAchievementType _achievementType);

 private:
  ConfigDerived<SortedDict> sortedCfgDict;
};

// The boxes sorted by the points they need (ties in table order), built at first use and again
// after the table reloads.
class AchievementBoxConfigTool : public Singleton<AchievementBoxConfigTool> {
 public:
  using SortedList = std::vector<std::shared_ptr<const AchievementBoxConfig>>;

  static const SortedList& GetSortedConfigs();

 private:
  ConfigDerived<SortedList> sortedConfigs;
};
