/*
 * Declares the row types of the activity tables, the enums their columns use and the managers that
 * load them. Some managers derive from BundleConfigMgr and name their own bundle and asset in
 * Init; the others use ConfigMgrTemplate directly. A row is filled once by LoadByLine, after which
 * callers get it from its manager and ask it for rewards. The managers of the server-opening goals
 * and point rewards also hold data derived from their rows, so they must be loaded through their
 * own Init, which refreshes it.
 */
#pragma once
// Rewards and goals of the recurring activities: accumulated login, daily sign-in and its boxes,
// daily tasks and their activeness boxes, invitations, level rewards, and the server-opening
// activity with its goals by day and its point rewards.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"
#include "config/framework/reward_config_mgr.h"
#include "config/framework/reward_item.h"
#include "config/tables/achievement_config.h"
#include "config/tables/bundle_config_mgr.h"
#include "config/tables/lottery_config.h"
#include "core/util/hotfix_hook.h"

// The values are explicit and have gaps, for example from 43 to 50 and from 54 to 60. A new goal
// needs its own number here and an entry in EnumNames below.
enum class eOpenServAtyType : int32_t {
  eOSAT_None = 0,
  eOSAT_PlayerLv = 1,
  eOSAT_FinishQuest = 2,
  eOSAT_BranchQuestNumber = 3,
  eOSAT_PetDex = 4,
  eOSAT_PetCatch = 5,
  eOSAT_PetCatchDiff = 6,
  // A separate value from eOSAT_PetLv (60); IsPetNumberType does not count it.
  eOSAT_PetLv_DELETE = 7,
  eOSAT_PetAddStar = 8,
  eOSAT_PetEvolute = 9,
  eOSAT_RuneType = 10,
  eOSAT_RuneStar = 11,
  eOSAT_RuneReinforce = 12,
  eOSAT_RuneTypeDiffPos = 13,
  eOSAT_GoHunting = 14,
  eOSAT_GoCave = 15,
  eOSAT_GoShip = 16,
  eOSAT_Area = 17,
  eOSAT_AreaContinueWin = 18,
  eOSAT_AreaTotalWin = 19,
  eOSAT_PvpLeague = 20,
  eOSAT_PvpLeagueContinueWin = 21,
  eOSAT_PvpLeagueTotalWin = 22,
  eOSAT_BerryPlan = 23,
  eOSAT_BerryPick = 24,
  eOSAT_Gym = 25,
  eOSAT_GymStar = 26,
  eOSAT_CostDiamond = 27,
  eOSAT_CostGold = 28,
  eOSAT_PayCurrency = 29,
  eOSAT_DrawLottery = 30,
  eOSAT_BuyPower = 31,
  eOSAT_BuyGold = 32,
  eOSAT_FinishAllDailyQuest = 33,
  eOSAT_InviteFriend = 34,
  eOSAT_ShareGame = 35,
  eOSAT_FriendAdd = 36,
  eOSAT_FriendGivePower = 37,
  eOSAT_PlayerFight = 38,
  eOSAT_EggGet = 39,
  eOSAT_EggHatch = 40,
  eOSAT_EvolveTrail = 41,
  eOSAT_RuneTowerNumber = 42,
  eOSAT_RuneTowerLayer = 43,
  eOSAT_FightNpc = 50,
  eOSAT_PetExpedition = 51,
  eOSAT_AttrConquest = 52,
  eOSAT_Forest = 53,
  eOSAT_PetExpeditionLayer = 54,
  // 60 to 64 must stay in the order of ePetNumberType, because GetPetNumberType converts by
  // subtracting 59. Moving one of them would silently change the kind it maps to.
  eOSAT_PetLv = 60,
  eOSAT_PetDegree = 61,
  eOSAT_PetStar = 62,
  eOSAT_PetTrain = 63,
  eOSAT_PetIntimacy = 64,
  eOSAT_FightPower = 65,
  eOSAT_CrossLeague = 70,
  eOSAT_HonorLeague = 71,
  eOSAT_BuyItemByDiamond = 100,
  eOSAT_BuyItemByRMB = 101,
  // One above the highest value. Because of the gaps it is not the number of enumerators.
  eOSAT_Cnt = 102,
};

// Pairs each enumerator with its own spelling as text. Nothing here checks the list against the
// enum, so adding or renaming an enumerator means editing both.
template <>
struct EnumNames<eOpenServAtyType> {
  using E = eOpenServAtyType;
  static constexpr EnumEntry<E> entries[] = {
      {"eOSAT_None", E::eOSAT_None},
      {"eOSAT_PlayerLv", E::eOSAT_PlayerLv},
      {"eOSAT_FinishQuest", E::eOSAT_FinishQuest},
      {"eOSAT_BranchQuestNumber", E::eOSAT_BranchQuestNumber},
      {"eOSAT_PetDex", E::eOSAT_PetDex},
      {"eOSAT_PetCatch", E::eOSAT_PetCatch},
      {"eOSAT_PetCatchDiff", E::eOSAT_PetCatchDiff},
      {"eOSAT_PetLv_DELETE", E::eOSAT_PetLv_DELETE},
      {"eOSAT_PetAddStar", E::eOSAT_PetAddStar},
      {"eOSAT_PetEvolute", E::eOSAT_PetEvolute},
      {"eOSAT_RuneType", E::eOSAT_RuneType},
      {"eOSAT_RuneStar", E::eOSAT_RuneStar},
      {"eOSAT_RuneReinforce", E::eOSAT_RuneReinforce},
      {"eOSAT_RuneTypeDiffPos", E::eOSAT_RuneTypeDiffPos},
      {"eOSAT_GoHunting", E::eOSAT_GoHunting},
      {"eOSAT_GoCave", E::eOSAT_GoCave},
      {"eOSAT_GoShip", E::eOSAT_GoShip},
      {"eOSAT_Area", E::eOSAT_Area},
      {"eOSAT_AreaContinueWin", E::eOSAT_AreaContinueWin},
      {"eOSAT_AreaTotalWin", E::eOSAT_AreaTotalWin},
      {"eOSAT_PvpLeague", E::eOSAT_PvpLeague},
      {"eOSAT_PvpLeagueContinueWin", E::eOSAT_PvpLeagueContinueWin},
      {"eOSAT_PvpLeagueTotalWin", E::eOSAT_PvpLeagueTotalWin},
      {"eOSAT_BerryPlan", E::eOSAT_BerryPlan},
      {"eOSAT_BerryPick", E::eOSAT_BerryPick},
      {"eOSAT_Gym", E::eOSAT_Gym},
      {"eOSAT_GymStar", E::eOSAT_GymStar},
      {"eOSAT_CostDiamond", E::eOSAT_CostDiamond},
      {"eOSAT_CostGold", E::eOSAT_CostGold},
      {"eOSAT_PayCurrency", E::eOSAT_PayCurrency},
      {"eOSAT_DrawLottery", E::eOSAT_DrawLottery},
      {"eOSAT_BuyPower", E::eOSAT_BuyPower},
      {"eOSAT_BuyGold", E::eOSAT_BuyGold},
      {"eOSAT_FinishAllDailyQuest", E::eOSAT_FinishAllDailyQuest},
      {"eOSAT_InviteFriend", E::eOSAT_InviteFriend},
      {"eOSAT_ShareGame", E::eOSAT_ShareGame},
      {"eOSAT_FriendAdd", E::eOSAT_FriendAdd},
      {"eOSAT_FriendGivePower", E::eOSAT_FriendGivePower},
      {"eOSAT_PlayerFight", E::eOSAT_PlayerFight},
      {"eOSAT_EggGet", E::eOSAT_EggGet},
      {"eOSAT_EggHatch", E::eOSAT_EggHatch},
      {"eOSAT_EvolveTrail", E::eOSAT_EvolveTrail},
      {"eOSAT_RuneTowerNumber", E::eOSAT_RuneTowerNumber},
      {"eOSAT_RuneTowerLayer", E::eOSAT_RuneTowerLayer},
      {"eOSAT_FightNpc", E::eOSAT_FightNpc},
      {"eOSAT_PetExpedition", E::eOSAT_PetExpedition},
      {"eOSAT_AttrConquest", E::eOSAT_AttrConquest},
      {"eOSAT_Forest", E::eOSAT_Forest},
      {"eOSAT_PetExpeditionLayer", E::eOSAT_PetExpeditionLayer},
      {"eOSAT_PetLv", E::eOSAT_PetLv},
      {"eOSAT_PetDegree", E::eOSAT_PetDegree},
      {"eOSAT_PetStar", E::eOSAT_PetStar},
      {"eOSAT_PetTrain", E::eOSAT_PetTrain},
      {"eOSAT_PetIntimacy", E::eOSAT_PetIntimacy},
      {"eOSAT_FightPower", E::eOSAT_FightPower},
      {"eOSAT_CrossLeague", E::eOSAT_CrossLeague},
      {"eOSAT_HonorLeague", E::eOSAT_HonorLeague},
      {"eOSAT_BuyItemByDiamond", E::eOSAT_BuyItemByDiamond},
      {"eOSAT_BuyItemByRMB", E::eOSAT_BuyItemByRMB},
      {"eOSAT_Cnt", E::eOSAT_Cnt},
  };
};

// Starts at 1, so a zeroed value is none of these kinds; InviteRewardConfig therefore names a
// default explicitly.
enum class eInviteRewardType : int32_t {
  eIRT_Number = 1,
  eIRT_Level = 2,
  eIRT_PayDiamond = 3,
};

template <>
struct EnumNames<eInviteRewardType> {
  using E = eInviteRewardType;
  static constexpr EnumEntry<E> entries[] = {
      {"eIRT_Number", E::eIRT_Number},
      {"eIRT_Level", E::eIRT_Level},
      {"eIRT_PayDiamond", E::eIRT_PayDiamond},
  };
};

// Compared as a number with DailyQuestRwdConfig::BoxRwdType. There is no zero value, so a row left
// at its default of 0 matches neither kind.
enum class eActiveRewardBoxType : int32_t {
  Daily = 1,
  Weekly = 2,
};

template <>
struct EnumNames<eActiveRewardBoxType> {
  using E = eActiveRewardBoxType;
  static constexpr EnumEntry<E> entries[] = {
      {"Daily", E::Daily},
      {"Weekly", E::Weekly},
  };
};

// The values run from 1 to 31 without a gap and there is no "none" entry, so an unfilled
// DailyConfig reads as eDTT_CompleteTask.
enum class DailyTaskType : int32_t {
  eDTT_CompleteTask = 1,
  eDTT_CostPower = 2,
  eDTT_CatchPet = 3,
  eDTT_PetUpStar = 4,
  eDTT_ReinforceRune = 5,
  eDTT_FightNpc = 6,
  eDTT_FightPlayer = 7,
  eDTT_ShareGame = 8,
  eDTT_RuneTower = 9,
  eDTT_Arena = 10,
  eDTT_Boat = 11,
  eDTT_EvolveTail = 12,
  eDTT_PvpLeague = 13,
  eDTT_HonorPvp = 14,
  eDTT_LotteryEgg = 15,
  eDTT_BuyPower = 16,
  eDTT_BuyStoreItem = 17,
  eDTT_BuyGold = 18,
  eDTT_ConsortiaDonation = 19,
  eDTT_AttrConquest = 20,
  eDTT_Forest = 21,
  eDTT_Expedition = 22,
  eDTT_CostDiamond = 23,
  eDTT_PetUpDegree = 24,
  eDTT_PetTrain = 25,
  eDTT_PetIntimacy = 26,
  eDTT_SendFriendPower = 27,
  eDTT_Detective = 28,
  eDTT_CorssPvpLeague = 29,
  eDTT_Hunting = 30,
  eDTT_DefeatPet = 31,
};

// As with the goal types, a new task type has to be added here as well as to the enum.
template <>
struct EnumNames<DailyTaskType> {
  using E = DailyTaskType;
  static constexpr EnumEntry<E> entries[] = {
      {"eDTT_CompleteTask", E::eDTT_CompleteTask},
      {"eDTT_CostPower", E::eDTT_CostPower},
      {"eDTT_CatchPet", E::eDTT_CatchPet},
      {"eDTT_PetUpStar", E::eDTT_PetUpStar},
      {"eDTT_ReinforceRune", E::eDTT_ReinforceRune},
      {"eDTT_FightNpc", E::eDTT_FightNpc},
      {"eDTT_FightPlayer", E::eDTT_FightPlayer},
      {"eDTT_ShareGame", E::eDTT_ShareGame},
      {"eDTT_RuneTower", E::eDTT_RuneTower},
      {"eDTT_Arena", E::eDTT_Arena},
      {"eDTT_Boat", E::eDTT_Boat},
      {"eDTT_EvolveTail", E::eDTT_EvolveTail},
      {"eDTT_PvpLeague", E::eDTT_PvpLeague},
      {"eDTT_HonorPvp", E::eDTT_HonorPvp},
      {"eDTT_LotteryEgg", E::eDTT_LotteryEgg},
      {"eDTT_BuyPower", E::eDTT_BuyPower},
      {"eDTT_BuyStoreItem", E::eDTT_BuyStoreItem},
      {"eDTT_BuyGold", E::eDTT_BuyGold},
      {"eDTT_ConsortiaDonation", E::eDTT_ConsortiaDonation},
      {"eDTT_AttrConquest", E::eDTT_AttrConquest},
      {"eDTT_Forest", E::eDTT_Forest},
      {"eDTT_Expedition", E::eDTT_Expedition},
      {"eDTT_CostDiamond", E::eDTT_CostDiamond},
      {"eDTT_PetUpDegree", E::eDTT_PetUpDegree},
      {"eDTT_PetTrain", E::eDTT_PetTrain},
      {"eDTT_PetIntimacy", E::eDTT_PetIntimacy},
      {"eDTT_SendFriendPower", E::eDTT_SendFriendPower},
      {"eDTT_Detective", E::eDTT_Detective},
      {"eDTT_CorssPvpLeague", E::eDTT_CorssPvpLeague},
      {"eDTT_Hunting", E::eDTT_Hunting},
      {"eDTT_DefeatPet", E::eDTT_DefeatPet},
  };
};

// A reward tied to a number of login days. Days is a column of its own, apart from the key Id.
class AccumulateLoginConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  // Names the key column with the table's exact spelling. The row types here whose column is "ID"
  // do not override this method.
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(AccumulateLoginConfig, GetFirstKeyName);
    return "Id";
  }

  uint32_t Id = 0;
  uint32_t Days = 0;
  RewardConfigMgr rwdCfgMgr;
};

// The matching CONFIG_OWN_TABLE_INSTANCE line is in the .cpp file; a manager added in this style
// needs both.
CONFIG_OWN_TABLE_EXTERN(AccumulateLoginConfigMgr, uint32_t, AccumulateLoginConfig);
class AccumulateLoginConfigMgr : public BundleConfigMgr<AccumulateLoginConfigMgr, uint32_t, AccumulateLoginConfig> {
 public:
  void Init() {
    // The two Init overloads have separate hook names, Init_0 and Init_1, so that one can be
    // replaced without the other. This one also passes through the second, and so through its
    // hook.
    HOTFIX_VOID(AccumulateLoginConfigMgr, Init_0);
    Init("reward/accumulatelogin", "accumulatelogin");
  }
  void Init(const std::string& configPath, const std::string& assetName) {
    HOTFIX_VOID(AccumulateLoginConfigMgr, Init_1, configPath, assetName);
    // The result is not used, since this manager keeps no index that depends on it. The asset name
    // also serves as the third argument.
    FillFromBundle(configPath, assetName, assetName);
  }
};

class DailySignConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(DailySignConfig, GetFirstKeyName);
    return "Id";
  }

  // The sign-in day number.
  uint32_t Id = 0;
  RewardConfigMgr rwdCfgMgr;
  // VIP level from which the day's reward is doubled; 0 for none.
  uint32_t VipDouble = 0;
};

CONFIG_OWN_TABLE_EXTERN(DailySignConfigMgr, uint32_t, DailySignConfig);
// Loads like the accumulated login table: the plain Init supplies the default names, and the
// overload lets a caller load the same row type from another bundle or asset.
class DailySignConfigMgr : public BundleConfigMgr<DailySignConfigMgr, uint32_t, DailySignConfig> {
 public:
  void Init() {
    HOTFIX_VOID(DailySignConfigMgr, Init_0);
    Init("reward/dailysign", "dailysign");
  }
  void Init(const std::string& configPath, const std::string& assetName) {
    HOTFIX_VOID(DailySignConfigMgr, Init_1, configPath, assetName);
    FillFromBundle(configPath, assetName, assetName);
  }
};

// A box reward for sign-in days. It is a separate table from DailySignConfig, with its own key.
class DailySignBoxConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(DailySignBoxConfig, GetFirstKeyName);
    return "Id";
  }

  uint32_t Id = 0;
  // Not the key: GetConfig looks up by Id, so finding a box by its day means going through the
  // rows.
  uint32_t SignDay = 0;
  RewardConfigMgr rwdCfgMgr;
};

using DailySignBoxConfigMgr = ConfigMgrTemplate<uint32_t, DailySignBoxConfig>;
// This manager has no bundle path of its own; the caller passes the table's name to Init.
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, DailySignBoxConfig);

class DailyQuestRwdConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  // An eActiveRewardBoxType number; the cell is written as a number.
  uint32_t BoxRwdType = 0;
  // Kept next to BoxRwdType because a box is chosen in two steps: GetConfigByType picks the daily
  // or weekly rows, and the caller then compares this value itself.
  uint32_t NeedActiveness = 0;
  RewardConfigMgr rwdCfgMgr;
};

CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, DailyQuestRwdConfig);
// A class and not an alias, because it adds a query; it adds no state, so there is nothing to
// refresh after a load.
class DailyQuestRwdConfigMgr : public ConfigMgrTemplate<uint32_t, DailyQuestRwdConfig> {
 public:
  // Static, and works on the singleton's rows. It returns a new vector of borrowed pointers on
  // each call, empty when no row has the type.
  static std::vector<const DailyQuestRwdConfig*> GetConfigByType(eActiveRewardBoxType type);
};

class InviteRewardConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t PlayerNumber = 0;
  // This default lasts until LoadByLine, which always assigns the column's value.
  eInviteRewardType Type = eInviteRewardType::eIRT_Level;
  uint32_t Param = 0;
  RewardConfigMgr rwdCfgMgr;
};

CONFIG_OWN_TABLE_EXTERN(InviteRewardConfigMgr, uint32_t, InviteRewardConfig);
// Has a single fixed source, so there is no overload with a path as in the login and sign-in
// managers.
class InviteRewardConfigMgr : public BundleConfigMgr<InviteRewardConfigMgr, uint32_t, InviteRewardConfig> {
 public:
  void Init() {
    HOTFIX_VOID(InviteRewardConfigMgr, Init);
    FillFromBundle("reward/invitereward", "invitereward", "invitereward");
  }
};

class EnterInviteRewardConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  // This row has no RewardConfigMgr: both lists are stored as read, and loading does not compare
  // their lengths.
  std::vector<uint32_t> ItemId;
  std::vector<uint32_t> ItemNumber;
};

CONFIG_OWN_TABLE_EXTERN(EnterInviteRewardConfigMgr, uint32_t, EnterInviteRewardConfig);
class EnterInviteRewardConfigMgr
    : public BundleConfigMgr<EnterInviteRewardConfigMgr, uint32_t, EnterInviteRewardConfig> {
 public:
  void Init() {
    HOTFIX_VOID(EnterInviteRewardConfigMgr, Init);
    // The asset name is spelled differently from the class name. It is a lookup string, so
    // renaming the class must not change it.
    FillFromBundle("reward/enterinviterreward", "enterinviterreward", "enterinviterreward");
  }
  // Only row 1 is used.
  const EnterInviteRewardConfig* GetConfig() const {
    HOTFIX_RET(EnterInviteRewardConfigMgr, GetConfig);
    // The qualified call is needed: this GetConfig without parameters hides the base class's
    // version, so a plain GetConfig(1) would not compile. For the same reason callers cannot pass
    // a key to this manager directly.
    return BundleConfigMgr::GetConfig(1);
  }
};

// A reward for reaching a level, made of a part that is the same for everyone and a part that
// depends on the player's first pet.
class LevelRewardConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(LevelRewardConfig, GetFirstKeyName);
    return "Id";
  }

  // The bundle's rewards, then the partner item for the first pet when there is one.
  std::vector<RewardItem> GetRewardItemList(uint32_t firstPetCfgId) const;

  uint32_t Id = 0;
  uint32_t Level = 0;
  RewardConfigMgr rwdCfgMgr;
  // Kept apart from rwdCfgMgr because its item is known only once GetRewardItemList gets the first
  // pet's id; it cannot be merged into the bundle at load time.
  MirasoItemConfig mirasoItemCfg;
};

CONFIG_OWN_TABLE_EXTERN(LevelRewardConfigMgr, uint32_t, LevelRewardConfig);
class LevelRewardConfigMgr : public BundleConfigMgr<LevelRewardConfigMgr, uint32_t, LevelRewardConfig> {
 public:
  void Init() {
    HOTFIX_VOID(LevelRewardConfigMgr, Init);
    // Goes through InitByName, so the default load and a load with other names share one path. The
    // methods have different names, so their hooks need no number.
    InitByName("reward/levelreward", "levelreward");
  }
  void InitByName(const std::string& abName, const std::string& fileName) {
    HOTFIX_VOID(LevelRewardConfigMgr, InitByName, abName, fileName);
    FillFromBundle(abName, fileName, fileName);
  }
};

// One goal of the server-opening activity. Day decides which list of the manager it joins and
// TabCategory its group within that day, while AtyType and the parameters describe the goal.
class OpenServAtyRewardConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // Pet level, degree, star and training goals (not intimacy) count pets.
  bool IsPetNumberType() const;
  ePetNumberType GetPetNumberType() const {
    HOTFIX_RET(OpenServAtyRewardConfig, GetPetNumberType);
    // Maps 60 to 64 onto 1 to 5: eOSAT_PetStar is 62 and gives 3, ePNT_PetStar. The range is not
    // checked, and eOSAT_PlayerLv (1) would give -58, which is no enumerator. Intimacy gives a
    // valid kind although IsPetNumberType is false for it.
    return static_cast<ePetNumberType>(static_cast<int32_t>(AtyType) - 59);
  }
  // The bundle's rewards, then the goal's seven-day activity points when it gives any.
  std::vector<RewardItem> GetRewardItemList() const;

  uint32_t ID = 0;
  // Several rows may share a day; the manager's index is keyed by this value and not by ID.
  uint32_t Day = 0;
  eOpenServAtyType AtyType = eOpenServAtyType::eOSAT_None;
  uint32_t Param1 = 0;
  uint32_t Param2 = 0;
  uint32_t GetPoint = 0;
  // Starts as an empty string and not as nullopt, so a row that has not been loaded still holds a
  // text.
  std::optional<std::string> Desc = std::string();
  uint32_t TabCategory = 0;
  RewardConfigMgr rwdCfgMgr;
};

CONFIG_OWN_TABLE_EXTERN(OpenServAtyRewardConfigMgr, uint32_t, OpenServAtyRewardConfig);
// Keeps the goals twice: in the base class's table by ID, and in dayRewardDict_ by day. The second
// is derived from the first and is only correct after a rebuild that follows the load.
class OpenServAtyRewardConfigMgr
    : public BundleConfigMgr<OpenServAtyRewardConfigMgr, uint32_t, OpenServAtyRewardConfig> {
 public:
  using RowList = std::vector<std::shared_ptr<const OpenServAtyRewardConfig>>;

  // Loads the table and refreshes the day lists. References from GetListByDayIndex must not be
  // kept across this call, because the rebuild clears the map they point into.
  void Init();
  // Rebuilds the per-day lists from the rows.
  void InitDayRewardDict();

  // The day's goals in table order (the index's own list), or an empty list.
  const RowList& GetListByDayIndex(int32_t dayIndex) const;
  // The day's goals grouped by tab, tabs in order of first appearance.
  SlotDictionary<uint32_t, RowList> GetDictByDayIndex(int32_t dayIndex) const;

  // Read access to the whole index, for callers that need to know which days have goals. A day
  // without goals has no entry.
  const std::unordered_map<uint32_t, RowList>& dayRewardDict() const { return dayRewardDict_; }

 private:
  // The lists share ownership of the rows with the table, so a copied row pointer stays valid
  // after a reload but then shows the old data.
  std::unordered_map<uint32_t, RowList> dayRewardDict_;
  // GetListByDayIndex returns a reference, so it needs a lasting empty list for a negative or
  // unknown day. Being const, it cannot be filled by mistake.
  const RowList empty_{};
};

class OpenServPointRewardConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  // The total that decides which row becomes MaxRewardConfig; the table does not have to be sorted
  // by it.
  uint32_t NeedPoint = 0;
  RewardConfigMgr rwdCfgMgr;
};

CONFIG_OWN_TABLE_EXTERN(OpenServPointRewardConfigMgr, uint32_t, OpenServPointRewardConfig);
class OpenServPointRewardConfigMgr
    : public BundleConfigMgr<OpenServPointRewardConfigMgr, uint32_t, OpenServPointRewardConfig> {
 public:
  // Loads the rows, then chooses MaxRewardConfig again. Until the first successful call that
  // pointer is null, so readers must test it.
  void Init();

  // The first row with the greatest NeedPoint; null for an empty table.
  std::shared_ptr<const OpenServPointRewardConfig> MaxRewardConfig;

 private:
  // Private because it only makes sense right after the rows change, and Init runs it then.
  void SetMaxRewardConfig();
};

// A daily task with its rewards in plain columns. It has no RewardConfigMgr, so GetDailyRwdList
// turns the columns into reward items on each call.
class DailyConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(DailyConfig, GetFirstKeyName);
    return "Id";
  }

  // One reward per non-zero column: power, experience, gold, diamonds, lottery egg points, the
  // item (tested on its id), activeness.
  std::vector<RewardItem> GetDailyRwdList() const;

  uint32_t Id = 0;
  DailyTaskType TaskTypeNumber = DailyTaskType::eDTT_CompleteTask;
  uint32_t Group = 0;
  std::optional<std::string> TaskName = std::string();
  std::optional<std::string> Describe = std::string();
  uint32_t Param1 = 0;
  // Paid out as a reward item like gold or experience, and placed last in the list.
  uint32_t Activeness = 0;
  uint32_t GetPower = 0;
  uint32_t GetExp = 0;
  uint32_t GoldReward = 0;
  uint32_t DiamondReward = 0;
  uint32_t LotteryEggPoint = 0;
  // 0 means the task gives no item, whatever ItemNumber says.
  uint32_t ItemID = 0;
  uint32_t ItemNumber = 0;
};

using DailyConfigMgr = ConfigMgrTemplate<uint32_t, DailyConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, DailyConfig);
